#pragma once

/// Each of these lists the screens and the template components of one area of the client.
void RegisterFramework();
void RegisterLogin();
void RegisterBattle();
void RegisterHeroScreens();
void RegisterRoleScreens();
void RegisterChallengeScreens();
void RegisterTownScreens();
void RegisterGirlScreens();
void RegisterServiceScreens();

/// All of the above.
void RegisterEverything();
