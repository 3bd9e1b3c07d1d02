/*
 * Checks the item store, moves between stores, the price list and the store of big numbers. The
 * fixture listens to its own store and writes each change down as text, so tests compare what is
 * held with what listeners were told. Items are given as type, id, amount and maximum, where a
 * maximum of 0 means no limit.
 */
#include <limits>

#include "engine/assets/Assets.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Items/BigNumStore.h"
#include "toolkit/Scripts/General/Items/ItemStoreStatics.h"
#include "toolkit/Scripts/General/Items/ItemsSO.h"

namespace Tavrik {
namespace {

using namespace Engine;

constexpr int kMost = std::numeric_limits<int>::max();

class ItemsTest : public ToolkitTest {
protected:
    ItemsTest() {
        m_store.e_onItemChange.Subscribe(m_listener, [this](const Item& a_item, int a_delta, bool a_new) {
            // Reads as id, amount after the change, signed delta and a mark for a new entry, as in
            // "LIFE 10 +3".
            m_changes.push_back(fmt::format("{} {} {:+}{}", a_item.id, a_item.amount, a_delta, a_new ? " new" : ""));
        });
    }

    ItemStore m_store;
    std::vector<std::string> m_changes;
};

TEST_F(ItemsTest, AddingTellsTheAmountAskedForEvenWhenTheClampCutsIt) {
    m_store.Add(Item{"Resource", "LIFE", 9, 10}, true);
    // The stored maximum of 10 rules, not the 99 given here: 9 + 3 is held at 10 while the delta
    // still says 3. The next Add does not clamp and reaches 12.
    m_store.Add(Item{"Resource", "LIFE", 3, 99}, true);
    m_store.Add(Item{"Resource", "LIFE", 2}, false);
    m_store.Add(Item{"Resource", "SOFT", 500}, true);
    EXPECT_THAT(m_changes, ElementsAre("LIFE 9 +9 new", "LIFE 10 +3", "LIFE 12 +2", "SOFT 500 +500 new"));
}

TEST_F(ItemsTest, AnEmptiedEntryIsDroppedOnlyWhenAskedAndAfterTheListeners) {
    m_store.Add({{"Boost", "Wand", 2}, {"Hat", "SE", 1}});
    m_changes.clear();
    bool stillStored = false;
    m_store.e_onItemChange.Subscribe(m_listener, [&] { stillStored = m_store.Has("Hat", "SE", 0); });

    // Asking for 3 of 2 changes nothing and tells nobody. With the last argument false the entry
    // stays at amount 0: Has finds it, though Empty counts the store as empty.
    EXPECT_FALSE(m_store.Remove("Boost", "Wand", 3, true));
    EXPECT_TRUE(m_store.Remove("Boost", "Wand", 2, false));
    EXPECT_TRUE(m_store.Remove("Hat", "SE", 1, true));

    EXPECT_THAT(m_changes, ElementsAre("Wand 0 -2", "SE 0 -1"));
    EXPECT_TRUE(stillStored);
    EXPECT_TRUE(m_store.Has("Boost", "Wand", 0));
    EXPECT_EQ(m_store.Get("Hat"), nullptr);
    EXPECT_TRUE(m_store.Empty());
}

TEST_F(ItemsTest, RemovingAListStopsAtTheFirstThatIsNotHeld) {
    m_store.Add({{"A", "a", 1}, {"A", "c", 1}});
    // Nothing is put back: a is gone before the missing b stops the run, and c is not reached.
    EXPECT_FALSE(m_store.Remove({{"A", "a", 1}, {"A", "b", 1}, {"A", "c", 1}}, true));
    EXPECT_FALSE(m_store.Has("A", "a", 1));
    EXPECT_TRUE(m_store.Has("A", "c", 1));
}

TEST_F(ItemsTest, AListenerMayEmptyAndRefillTheStoreInTheMiddleOfARemoval) {
    m_store.Add(Item{"A", "a", 1});
    m_store.e_onItemChange.Subscribe(m_listener, [&](const Item& a_item, int a_delta, bool) {
        // The Add below raises this event again; without this return it would recurse endlessly.
        if (a_delta > 0) return;
        m_store.Clear();
        m_store.Add(Item{"A", "a", 7});
        // The item told must outlast Clear, and the removal must not drop the new entry with 7.
        EXPECT_EQ(a_item, (Item{"A", "a", 0}));
    });
    EXPECT_TRUE(m_store.Remove("A", "a", 1, true));
    EXPECT_EQ(m_store.ItemsAmount("A"), 7);
}

TEST_F(ItemsTest, StoredItemsAreSharedButCopiesAreNot) {
    m_store.Add(Item{"A", "a", 1});
    const std::shared_ptr<Item> shared = m_store.Get("A", "a");
    const std::shared_ptr<Item> copy = m_store.Get("A", "a", true);
    const ItemStore otherStore = m_store;
    // The argument is the very object that changes, and 1 + 1 must still give 2. A copied store
    // holds items of its own, so otherStore stays at 1.
    m_store.Add(*shared);
    EXPECT_EQ(m_changes.back(), "a 2 +1");
    EXPECT_EQ(shared->amount, 2);
    EXPECT_EQ(copy->amount, 1);
    EXPECT_EQ(otherStore.ItemsAmount(), 1);
}

TEST_F(ItemsTest, AmountsSaturate) {
    m_store.Add({{"A", "a", kMost}, {"A", "a", 5}, {"B", "b", 5}});
    EXPECT_EQ(m_store.Get("A", "a")->amount, kMost);
    EXPECT_EQ(m_store.ItemsAmount(), kMost);
    // A sum keeps the left item's type and id, adds the maxima, 5 + 5, and is not clamped to them.
    EXPECT_EQ((Item{"A", "a", kMost, 5} + Item{"B", "b", 1, 5}), (Item{"A", "a", kMost, 10}));
}

TEST_F(ItemsTest, CapacityIsTheRoomUpToTheMaximum) {
    // An empty store answers -1, while an item without a maximum and an unknown id answer 0, so 0
    // does not prove that an item is full.
    EXPECT_EQ(m_store.CapacityForTheItem("A", "a"), -1);
    m_store.Add({{"A", "a", 3, 10}, {"A", "unlimited", 3}});
    EXPECT_EQ(m_store.CapacityForTheItem("A", "a"), 7);
    EXPECT_EQ(m_store.CapacityForTheItem("A", "unlimited"), 0);
    EXPECT_EQ(m_store.CapacityForTheItem("A", "unknown"), 0);
    EXPECT_EQ(m_store.CapacityForTheItem("A", ""), -1);
}

TEST_F(ItemsTest, AMoveTakesWhatFitsOrElseTheWholeStack) {
    ItemStore other;
    m_store.Add(Item{"A", "a", 6});
    EXPECT_FALSE(ItemStoreStatics::MoveItemTo(m_store, 0, other, {"A", "a", 10}));
    // 10 are asked for and 6 held, but the limit of 4 decides, and 2 stay. The call without a
    // limit then moves both, although its item says 1.
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(m_store, 4, other, {"A", "a", 10}));
    EXPECT_EQ(m_store.ItemsAmount(), 2);
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(m_store, other, {"A", "a", 1}));
    EXPECT_EQ(other.ItemsAmount(), 6);
    EXPECT_FALSE(ItemStoreStatics::MoveItemTo(m_store, other, {"A", "a", 1}));
}

TEST_F(ItemsTest, APriceListGivesTheFirstEntryOfAnIdUnderTheOverridingType) {
    m_engine.WriteAsset("Prices.json", R"({"OverrideItemsType": "Boost", "WithCost": [
        {"item": {"id": "Wand", "amount": 1}, "price": {"type": "Resource", "id": "SOFT", "amount": 50}},
        {"item": {"id": "Wand", "amount": 2}}]})");
    const ItemsSO prices = Assets::Load<ItemsSO>("Prices.json").value();
    // Both entries are a Wand and the first, with the price, is found; Boost comes from the
    // override.
    EXPECT_EQ(prices.Get("Wand")->ToString(), "Item: Boost/Wand [1/0]");
    EXPECT_EQ(prices.Get("Wand")->price->amount, 50);
    EXPECT_EQ(prices.Get("Hammer"), nullptr);

    m_engine.WriteAsset("None.json", "{}");
    Assets::Load<ItemsSO>("None.json");
    EXPECT_THAT(TakeErrors(), ElementsAre("Empty item list!"));
}

TEST_F(ItemsTest, BigNumbersScaleByHundredthsAndMayFallBelowZero) {
    BigNum gold{"Gold", boost::multiprecision::cpp_int{"100000000000000000000001"}};
    // The factor is cut to hundredths, 0.12, and the product to a whole number: (10^23 + 1) * 12 /
    // 100 gives 12 * 10^21.
    gold.ApplyCoef(0.125f);
    EXPECT_EQ(gold.ToString(), "BigNum [ Gold , 12000000000000000000000 ]");

    BigNumStore store;
    EXPECT_TRUE(store.Add({"Gold", 5}));
    EXPECT_TRUE(store.Has({"Gold", 5}));
    // 5 - 8 is allowed and leaves -3; an id that was never added is refused with an error.
    EXPECT_TRUE(store.Remove({"Gold", 8}));
    EXPECT_EQ(store.Get("Gold")->amount, -3);
    EXPECT_FALSE(store.Remove(*store.Get("Iron")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
}

}  // namespace
}  // namespace Tavrik
