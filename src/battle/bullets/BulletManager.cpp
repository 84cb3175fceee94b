/*
 * Builds bullets from their config rows and steps them. CreateBullet parks a new bullet in
 * _newBulletList; Update moves the old ones first, then takes in the new ones and drops those that
 * have stopped flying.
 */
#include "battle/bullets/BulletManager.h"

#include <fmt/core.h>

#include <utility>

#include "battle/fighters/Character.h"
#include "data/config/SkillTables.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "framework/AdvDebug.h"

void BulletManager::CreateBullet(Shot shot, int bulletId, Vec2 offest) {
    const BulletCfg* cfg = BulletCfg::GetDataById(bulletId);
    if (!cfg || (cfg->Type != E_BulletType::Follow && cfg->Type != E_BulletType::Line)) return;
    const Node* asset = Templates::Load("Prefabs/Bullets/" + cfg->Name);
    if (!asset) return AdvDebug::Error(fmt::format("子弹不存在，子弹名:{0} 子弹Id:{1}", cfg->Name, bulletId));

    const Handle<Node> model = asset->Clone();
    // Must come before the bullet is built, since its constructor aims from this position, and
    // before shot is moved away.
    model->SetLocalPosition(shot.Owner->Position() + offest);
    if (cfg->Type == E_BulletType::Line) {
        _newBulletList.push_back(std::make_shared<LineBullet>(*cfg, std::move(shot), model));
    } else {
        _newBulletList.push_back(std::make_shared<FollowBullet>(*cfg, std::move(shot), model));
    }
}

void BulletManager::Update(int deltaMs) {
    // Runs over a copy, so the loop holds even if a hit's skill actions change _bulletList.
    for (const auto& bullet : std::vector(_bulletList)) bullet->Update(deltaMs);
    for (auto& bullet : std::exchange(_newBulletList, {})) _bulletList.push_back(std::move(bullet));
    std::erase_if(_bulletList, [](const auto& bullet) { return !bullet->IsFlying(); });
}

void BulletManager::Dispose() {
    for (const auto& bullet : std::exchange(_bulletList, {})) bullet->Dispose();
    for (const auto& bullet : std::exchange(_newBulletList, {})) bullet->Dispose();
}
