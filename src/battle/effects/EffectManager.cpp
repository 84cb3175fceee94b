/*
 * Clones templates into nodes and keeps a controller for each in one list. Update advances the
 * controllers and then drops those whose node is gone, so an effect may end by its time, by its
 * owner or by a destroyed node and still leave the list. The pools are handled apart from that
 * list.
 */
#include "battle/effects/EffectManager.h"

#include <utility>

#include "battle/effects/EffectCtrl.h"
#include "battle/fighters/Character.h"
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "framework/AdvDebug.h"
#include "framework/PoolManager.h"

EffectPtr EffectManager::CreateEffect(const std::string& effectName, Vec2 pos, int lifeTimeMs, float scaleRatio) {
    if (effectName.empty()) return nullptr;
    const Node* asset = Templates::Load("Prefabs/Effects/" + effectName);
    if (!asset) {
        AdvDebug::Error("特效不存在，特效名:" + effectName);
        return nullptr;
    }
    const Handle<Node> effect = asset->Clone();
    effect->SetLocalPosition(pos);
    effect->Scale = Vec2(scaleRatio);
    return _ctrlList.emplace_back(std::make_shared<EffectCtrl>(effectName, effect, lifeTimeMs));
}

EffectPtr EffectManager::CreateEffect(const std::string& effectName, const CharacterPtr& owner, bool rotate,
                                      Vec2 offest, int lifeTimeMs, float scaleRatio) {
    if (!owner || owner->IsDisposed()) return nullptr;
    const auto isTheSame = [&](const EffectPtr& ctrl) {
        // An effect that is over can stay listed until the next Update. Without the test of Go it
        // would be replayed with no node.
        return ctrl->Owner() == owner && ctrl->EffectName == effectName && ctrl->Go();
    };
    if (const EffectPtr running = FirstWhere(_ctrlList, isTheSame)) {
        // The running effect gets the new life but keeps its old offset, scale and mirroring.
        running->RePlay(lifeTimeMs);
        return running;
    }
    const EffectPtr ctrl = CreateEffect(effectName, owner->Position(), lifeTimeMs, scaleRatio);
    if (ctrl) ctrl->Attach(owner, offest, rotate);
    return ctrl;
}

void EffectManager::DestroyEffect(const EffectPtr& ctrl) {
    // Does nothing for null or for a controller no longer listed, so destroying twice is harmless.
    if (std::erase(_ctrlList, ctrl) > 0) ctrl->Dispose();
}

void EffectManager::Update(int deltaMs) {
    for (const EffectPtr& ctrl : _ctrlList) ctrl->Update(deltaMs);
    // Removal waits until the walk is done, as erasing during it would upset the loop.
    std::erase_if(_ctrlList, [](const EffectPtr& ctrl) { return !ctrl->Go(); });
}

void EffectManager::Dispose() {
    for (const EffectPtr& ctrl : std::exchange(_ctrlList, {})) ctrl->Dispose();
}

void EffectManager::ResetEffectPool(const std::map<std::string, int>& counts) {
    for (const auto& [side, names] : _effectDict) {
        for (const std::string& name : names) {
            // With "a" and "b" noted and only "b" listed with 3, the pool of "a" is cleared and
            // "b" is preloaded with 3.
            if (!counts.contains(name)) PoolManager::ClearPool(name);
        }
    }
    for (const auto& [name, count] : counts) PoolManager::Preload(name, count);
}
