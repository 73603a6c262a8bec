// Random operations on the container list, checked against a plain model of what it should show.
#include "container_fixture.h"

#include <algorithm>
#include <list>
#include <map>
#include <random>

using namespace container_fixture;

namespace {

using Keys = std::vector<UINT_PTR>;

// The model of one group. The list must show exactly the keys in `shown`, while `stored` also
// holds rows hidden by collapsing or by removal of their item.
struct ExpectedGroup {
    int id;
    bool expanded;
    // In order of insertion, which sorting does not change.
    Keys stored;
    Keys shown;
};

// Carries out each random operation on the list and on its own simple model, so that both can be
// compared afterwards. Each operation also checks the list's return value against the model.
class Mirror {
public:
    // A fixed seed repeats the same sequence, so a failure can be replayed from the reported seed
    // and step.
    Mirror(TestList& list, unsigned seed) : m_list(list), m_random(seed) {}

    void StepGrouped() {
        if (m_groups.empty() || Chance(6)) {
            return InsertGroup();
        }
        ExpectedGroup& group = AnyGroup();
        if (Chance(35) || group.stored.empty()) {
            return InsertRow(group);
        }
        // Drawn from the stored rows and not from the shown ones, so operations also meet rows
        // without an item.
        const UINT_PTR key = group.stored[Below(group.stored.size())];
        switch (Below(8)) {
        case 0:
        case 1:
            return Toggle(group);
        case 2:
            return Move(key, group, AnyGroup());
        case 3:
            return DeleteRow(key, group);
        case 4:
            return SetText(key);
        case 5:
            return Sort();
        case 6:
            return RemoveItem(key, group);
        default:
            // Deleting stays rare, one in 40 of these draws, so that groups live long enough to
            // fill up.
            return Chance(20) ? DeleteGroup(group) : SetText(key);
        }
    }

    void StepPlain() {
        if (m_groups.empty()) {
            // Plain rows belong to group -1, which is always expanded, so both kinds of list share
            // the same model.
            m_groups.push_back({-1, true, {}, {}});
        }
        ExpectedGroup& group = m_groups.front();
        if (Chance(45) || group.stored.empty()) {
            return InsertPlainRow(group);
        }
        const UINT_PTR key = group.stored[Below(group.stored.size())];
        switch (Below(4)) {
        case 0:
            return DeleteRow(key, group);
        case 1:
            return Sort();
        case 2:
            return RemoveItem(key, group);
        default:
            return SetText(key);
        }
    }

    /// The first item that is not what it should be, or -1.
    int FirstWrongItem() const {
        int item = 0;
        ZorListCellInfo cell;
        for (const ExpectedGroup& group : m_groups) {
            if (m_list.IsGrouping()) {
                if (!m_list.IsGroupRow(item) || m_list.GetItemGroupId(item) != group.id) {
                    return item;
                }
                ++item;
            }
            for (const UINT_PTR key : group.shown) {
                if (m_list.GetItemKey(item) != key || m_list.GetItemGroupId(item) != group.id ||
                    !m_list.GetItemCell(item, 1, &cell) || cell.text != m_texts.at(key)) {
                    return item;
                }
                ++item;
            }
        }
        // All expected items matched; a larger count means a surplus item, and its index is the
        // one returned.
        return m_list.GetItemCount() == item ? -1 : item;
    }

    void VerifyStoredRows() {
        ZorListCellInfo cell;
        // Includes the keys of deleted rows, which must not be found any more. Rows without an
        // item must be found by key but give item -1.
        for (const UINT_PTR key : m_everyKey) {
            REQUIRE((m_list.GetCellInfo(key, 1, &cell) != FALSE) == m_texts.contains(key));
            REQUIRE(m_list.GetItemByKey(key) == ItemOf(key));
            REQUIRE((!m_texts.contains(key) || cell.text == m_texts.at(key)));
        }
    }

private:
    // The limit must not be 0. Callers test for empty lists first or add 1.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }
    bool Chance(std::size_t percent) { return Below(100) < percent; }
    ExpectedGroup& AnyGroup() { return *std::next(m_groups.begin(), static_cast<int>(Below(m_groups.size()))); }

    // Adds up group rows and shown rows until the key turns up. A hidden or deleted row gives -1,
    // which is also what the list answers.
    int ItemOf(UINT_PTR key) const {
        int item = 0;
        for (const ExpectedGroup& group : m_groups) {
            item += m_list.IsGrouping() ? 1 : 0;
            if (const auto found = std::ranges::find(group.shown, key); found != group.shown.end()) {
                return item + static_cast<int>(found - group.shown.begin());
            }
            item += static_cast<int>(group.shown.size());
        }
        return -1;
    }

    /// Unique, in no order, and above every group's sort key.
    ZorListCellInfo NewCell() {
        // With 12 keys so far and a draw of 4 the key is 5 * 10'000 + 12 = 50'012. The last digits
        // count up and make it unique, the leading ones are random, and no key falls below 10'000,
        // far above the group ids used as sort keys.
        const UINT_PTR key = (1 + Below(1000)) * 10'000 + m_everyKey.size();
        m_everyKey.push_back(key);
        return TextCell(key, 1, m_texts[key] = std::to_wstring(m_random()));
    }

    static void Join(ExpectedGroup& group, UINT_PTR key) {
        group.stored.push_back(key);
        if (group.expanded) {
            group.shown.push_back(key);
        }
    }

    static void Leave(ExpectedGroup& group, UINT_PTR key) {
        std::erase(group.stored, key);
        std::erase(group.shown, key);
    }

    void InsertGroup() {
        // One position more than there are groups, so the end is possible too; the list expects -1
        // for it.
        const auto before = std::next(m_groups.begin(), static_cast<int>(Below(m_groups.size() + 1)));
        ZorListGroupInfo info = GroupInfo(++m_lastGroupId, Chance(70));
        // The sort key equals the id, so that Sort can order the model's groups by id.
        info.sortKey = static_cast<UINT_PTR>(info.groupId);
        REQUIRE(m_list.InsertGroup(before == m_groups.end() ? -1 : before->id, &info) >= 0);
        m_groups.insert(before, {info.groupId, info.expanded != FALSE, {}, {}});
    }

    void InsertRow(ExpectedGroup& group) {
        const ZorListCellInfo cell = NewCell();
        Join(group, cell.rowKey);
        // For a collapsed group both sides are -1.
        REQUIRE(m_list.InsertGroupItem(group.id, &cell) == ItemOf(cell.rowKey));
    }

    void InsertPlainRow(ExpectedGroup& group) {
        ZorListCellInfo cell = NewCell();
        cell.item = m_list.InsertItem(static_cast<int>(Below(group.shown.size() + 1)));
        REQUIRE(m_list.AddItemCell(&cell));
        // Stored at the end, wherever the item went.
        group.stored.push_back(cell.rowKey);
        group.shown.insert(group.shown.begin() + cell.item, cell.rowKey);
    }

    void Toggle(ExpectedGroup& group) {
        group.expanded = !group.expanded;
        // Expanding shows all stored rows in stored order, which brings back removed items and
        // undoes an earlier sort.
        group.shown = group.expanded ? group.stored : Keys{};
        REQUIRE(m_list.ExpandGroup(group.id, group.expanded, Chance(50)));
    }

    void Move(UINT_PTR key, ExpectedGroup& from, ExpectedGroup& to) {
        // A move within the same group must be refused.
        REQUIRE((m_list.MoveItemToGroup(key, from.id, to.id) != FALSE) == (&from != &to));
        if (&from != &to) {
            Leave(from, key);
            Join(to, key);
        }
    }

    void DeleteRow(UINT_PTR key, ExpectedGroup& group) {
        // Looked up before the model changes. A row without an item can be deleted by key only.
        const int item = ItemOf(key);
        REQUIRE((item >= 0 && Chance(50) ? m_list.DeleteItem(item) : m_list.DeleteItemByKey(key)));
        Leave(group, key);
        m_texts.erase(key);
    }

    void RemoveItem(UINT_PTR key, ExpectedGroup& group) {
        const int item = ItemOf(key);
        const BOOL removed =
            Chance(50) ? m_list.RemoveItemByKey(key) : item >= 0 && ListView_DeleteItem(m_list.Child(), item);
        REQUIRE((removed != FALSE) == (item >= 0));
        std::erase(group.shown, key);
    }

    void DeleteGroup(ExpectedGroup& group) {
        for (const UINT_PTR key : group.stored) {
            m_texts.erase(key);
        }
        if (Chance(50)) {
            REQUIRE(m_list.DeleteGroupItems(group.id));
            group.stored = group.shown = {};
        } else {
            REQUIRE(m_list.DeleteGroup(group.id));
            // The id is copied because `group` refers to the very element being removed.
            m_groups.remove_if([id = group.id](const ExpectedGroup& other) { return other.id == id; });
        }
    }

    void SetText(UINT_PTR key) {
        const ZorListCellInfo cell = TextCell(key, 1, m_texts[key] = std::to_wstring(m_random()));
        if (const int item = ItemOf(key); item >= 0 && Chance(50)) {
            REQUIRE(m_list.SetCellText(item, 1, cell.text));
        } else {
            // Grouped lists update a row by key, whereas plain ones take the cell through
            // AddItemCell.
            REQUIRE((m_list.IsGrouping() ? m_list.UpdateCell(key, 1, &cell) : m_list.AddItemCell(&cell)));
        }
    }

    void Sort() {
        const LPARAM direction = Chance(50) ? 1 : -1;
        const auto before = [direction](UINT_PTR a, UINT_PTR b) { return CompareNumbers(a, b, direction) < 0; };
        m_list.SetSortGroupsThenRows(Chance(30));
        REQUIRE(m_list.SortItems(CompareNumbers, direction));
        for (ExpectedGroup& group : m_groups) {
            // Only what is shown gets sorted; the stored order stays, as a later collapse and
            // expansion will reveal.
            std::ranges::sort(group.shown, before);
        }
        if (m_list.GetSortGroupsThenRows()) {
            m_groups.sort([&](const ExpectedGroup& a, const ExpectedGroup& b) { return before(a.id, b.id); });
        }
    }

    TestList& m_list;
    std::mt19937 m_random;
    std::list<ExpectedGroup> m_groups; ///< In the order shown.
    // Also tells which rows still exist: a key without a text has been deleted.
    std::map<UINT_PTR, std::wstring> m_texts;
    // Never shrinks, so its size can number the next key.
    Keys m_everyKey;
    int m_lastGroupId = 0;
};

} // namespace

// Grouped lists run twice, each time with another seed, because they have more operations to
// cover.
TEST_CASE("container list: random operations lose no row and move no text") {
    unsigned seed = 0;
    for (const Mode mode : {Mode::kGrouped, Mode::kGrouped, Mode::kPlain, Mode::kHeaderless}) {
        HostWindow host;
        TestList list{host, mode};
        list.ShowWindow(SW_HIDE); // Scrolling the screen at every step would take most of the time.
        Mirror mirror{list, ++seed};
        for (int step = 1; step <= 400; ++step) {
            INFO("seed ", seed, ", step ", step);
            mode == Mode::kGrouped ? mirror.StepGrouped() : mirror.StepPlain();
            REQUIRE(mirror.FirstWrongItem() == -1);
            // Looking up each key ever used is costlier than walking the items, so it is done four
            // times per run and not at every step.
            if (step % 100 == 0) {
                mirror.VerifyStoredRows();
            }
        }
    }
}
