/*
 * Checks the pools of scene nodes made from templates and of plain objects: what is handed out
 * again, and in what state. Nodes are pooled by the template's name and objects by their type.
 */
#include "framework/PoolManager.h"

#include "engine/scene/Scene.h"
#include "framework/AdvDebug.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

struct PoolManagerTest : EngineTest {
    // Without Init the messages would not reach Log, which the tests search.
    PoolManagerTest() { AdvDebug::Init(); }
};

struct Token : IPoolItem {};

TEST_F(PoolManagerTest, NodesAreReusedUnlessDestroyedMeanwhile) {
    const auto asset = Templates::Parse(R"(<Node name="Coin"/>)", "test.xml");
    // The pool receives a bare pointer, so the test holds on to the template for as long as it
    // spawns from it.
    PoolManager::Push(asset.get());
    const Handle<Node> first = PoolManager::Spawn("Coin");
    PoolManager::DeSpawn(first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(PoolManager::Spawn("Coin").Get(), first.Get());
    EXPECT_TRUE(first->IsActiveInHierarchy());

    PoolManager::DeSpawn(first);
    // The node dies while it waits in the pool, and the next spawn must pass over it and make a
    // new one.
    first->Destroy();
    EXPECT_TRUE(PoolManager::Spawn("Coin"));

    // Preload sets the number of waiting nodes rather than adding to it: asking for 3 after 5
    // removes two.
    for (const int count : {5, 3}) {
        PoolManager::Preload("Coin", count);
        EXPECT_EQ(Scene::Find("Coin_Pool")->ChildCount(), count);
    }
    EXPECT_FALSE(PoolManager::Spawn("Gem"));
    EXPECT_THAT(Log, HasSubstr("No Load PoolDictionary Assets!!! assetName:Gem"));
}

TEST_F(PoolManagerTest, ANewCopyUnderAParentLiesWhereItsTemplateLies) {
    const auto asset = Templates::Parse(R"(<Node name="Coin"/>)", "test.xml");
    asset->SetLocalPosition({5, 0});
    PoolManager::Push(asset.get());
    const Handle<Node> holder = Node::Create("Holder");
    holder->SetLocalPosition({100, 0});
    // With this moved and doubled holder, a copy that kept its world place would get other local
    // values than the template's (5, 0) and scale 1.
    holder->Scale = Vec2(2);

    const Handle<Node> coin = PoolManager::Spawn("Coin", holder);
    EXPECT_EQ(coin->Parent(), holder);
    EXPECT_EQ(coin->LocalPosition(), Vec2(5, 0));
    EXPECT_EQ(coin->Scale, Vec2(1));

    PoolManager::DeSpawn(coin);
    const Vec2 parkedAt = coin->WorldPosition();
    EXPECT_EQ(PoolManager::Spawn("Coin", holder).Get(), coin.Get());
    // A reused node, unlike a new copy, keeps the world place at which it was parked.
    EXPECT_EQ(coin->WorldPosition(), parkedAt);
}

TEST_F(PoolManagerTest, AnObjectIsReusedOnlyOnceNobodyHoldsIt) {
    auto held = PoolManager::Spawn<Token>();
    // A bare address does not count as a holder, so it can identify the object later without
    // delaying its reuse.
    const Token* address = held.get();
    PoolManager::DeSpawn(held);
    PoolManager::DeSpawn(held);
    EXPECT_THAT(Log, HasSubstr("重复回收对象:Token"));
    // The object is back in the pool but still held here, so the spawn must yield another one.
    EXPECT_NE(PoolManager::Spawn<Token>(), held);

    held = nullptr;
    const auto reused = PoolManager::Spawn<Token>();
    EXPECT_EQ(reused.get(), address);
    EXPECT_FALSE(reused->IsInPool);
}

}  // namespace
