#pragma once

/// Lets templates name the engine's own components.
void RegisterEngineComponents();
