/*
 * Checks the lookups from ids to tag, layer and sorting layer names, and the cache of wait
 * objects. An id with a name gives it, and a sorting layer id without one gives nullopt. Setting a
 * renderer's layer by such an id changes only its order.
 */
#include "framework/utils/MyLayer.h"
#include "framework/utils/MySortingLayer.h"
#include "framework/utils/MyTag.h"
#include "framework/utils/WaitForSecondsCache.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

TEST(NameMaps, GiveTheNamesOfTheirIds) {
    EXPECT_EQ(MyTag::Get(TagID::Player), "Player");
    EXPECT_EQ(MyTag::Get(TagID::Untagged), "Untagged");
    EXPECT_EQ(MyTag::Get(TagID::Pet), "Pet");
    EXPECT_EQ(MyLayer::Get(LayerID::Character), "Character");
    EXPECT_EQ(MySortingLayer::Get(SortingLayerID::Character), "Character");
    EXPECT_EQ(MySortingLayer::Get(SortingLayerID::Foreground), "Foreground");
    EXPECT_EQ(MySortingLayer::Get(SortingLayerID::BackGround), std::nullopt);
    EXPECT_EQ(MySortingLayer::Get(SortingLayerID::Defaut), std::nullopt);
}

TEST(NameMaps, SetSortingLayerKeepsTheLayerOfAnIdWithoutAName) {
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>();
    // A named layer is set first, so the second call has something to keep.
    MySortingLayer::SetSortingLayer(*renderer, SortingLayerID::Character,
                                    MySortingLayer::CharacterAttackOrder);
    EXPECT_EQ(renderer->sortingLayerName(), "Character");
    EXPECT_EQ(renderer->sortingOrder(), 20);
    // The order is applied even though the layer is not: the renderer ends up at 3 within its old
    // layer.
    MySortingLayer::SetSortingLayer(*renderer, SortingLayerID::BackGround, 3);
    EXPECT_EQ(renderer->sortingLayerName(), "Character");
    EXPECT_EQ(renderer->sortingOrder(), 3);
}

TEST(WaitForSecondsCache, SharesOneWaitPerLength) {
    // Addresses are compared because sharing one object is the point. Both 0.5 and 0.25 are exact
    // in binary, so rounding cannot blur the lengths.
    EXPECT_EQ(&WaitForSecondsCache::Get(0.5f), &WaitForSecondsCache::Get(0.5f));
    EXPECT_NE(&WaitForSecondsCache::Get(0.5f), &WaitForSecondsCache::Get(0.25f));
    EXPECT_FLOAT_EQ(WaitForSecondsCache::Get(0.25f).seconds(), 0.25f);
    EXPECT_EQ(&WaitForSecondsCache::GetRealTime(3.f), &WaitForSecondsCache::GetRealTime(3.f));
    EXPECT_FLOAT_EQ(WaitForSecondsCache::GetRealTime(3.f).seconds(), 3.f);
}
