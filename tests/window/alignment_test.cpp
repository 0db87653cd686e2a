// The children list and the docking of aligned children.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/toolkit_test.h"
#include "window/alignment.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

// Positions are relative to the parent's client area. The defaulted equality compares the four
// numbers together, so one EXPECT_EQ checks a whole rectangle, and width and height are signed
// because docking can yield negative sizes.
struct Placement {
  std::int32_t left, top, width, height;
  bool operator==(const Placement&) const = default;
};

// GoogleTest picks this operator up when a comparison fails; without it the message would show raw
// bytes instead of a rectangle.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
  return out << "(" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << ")";
}

class AlignmentTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // A borderless pop-up: its client area is the whole 200 x 100 window.
    parent_ = std::make_unique<TWindow>(kPlainClassName, "", "", 0, 0, 200, 100,
                                        WS_POPUP | WS_VISIBLE, 0, nullptr);
    // The window must exist before Child attaches anything, since docking measures this client
    // area. The expected rectangles are worked out from 200 x 100, so a different size stops the
    // test here, before its body runs.
    CreateHandle(*parent_);
    ASSERT_EQ(ClientWidth(*parent_), 200);
    ASSERT_EQ(ClientHeight(*parent_), 100);
  }

  // Makes a record at (1, 1), gives it an alignment code and attaches it, which creates and docks
  // its window. A docked child keeps only the size across its edge: a top child of 5 x 20 keeps
  // the 20 and is stretched to 200 wide. The returned reference stays valid while the vector
  // grows, because the vector moves the pointers and not the records.
  TWindow& Child(std::int32_t align, std::int32_t width, std::int32_t height,
                 DWORD style = WS_CHILD | WS_VISIBLE) {
    children_.push_back(std::make_unique<TWindow>(kPlainClassName, "", "", 1, 1, width, height,
                                                  style, 0, parent_.get()));
    TWindow& child = *children_.back();
    // The field is written directly and before SetParent, so the alignment is already known when
    // the child joins the list and the parent lays its children out.
    child.Align = align;
    SetParent(child, parent_.get());
    return child;
  }

  // Asks Windows where the child really is. GetWindowRect answers in screen coordinates, so the
  // corner is converted to the parent's client area; the size is a difference and needs no
  // conversion.
  Placement WindowPlacement(const TWindow& child) {
    RECT rect{};
    ::GetWindowRect(child.Handle, &rect);
    POINT corner{rect.left, rect.top};
    ::ScreenToClient(parent_->Handle, &corner);
    return {corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
  }

  // Reads the stored fields instead of the window. The two can be compared to see that docking
  // updated both, and this one also works for sizes a real window cannot take.
  Placement RecordPlacement(const TWindow& child) {
    return {child.Left, child.Top, child.Width, child.Height};
  }

  // Members are destroyed in reverse order of declaration, so this must stay above the children
  // for them to go first.
  std::unique_ptr<TWindow> parent_;
  std::vector<std::unique_ptr<TWindow>> children_;  // destroyed before their parent
};

TEST_F(AlignmentTest, TopChildrenStackAndTheClientChildFillsTheRest) {
  TWindow& first = Child(kAlignTop, 5, 20);
  TWindow& second = Child(kAlignTop, 5, 30);
  // The two top children use 20 + 30 of the 100 pixels of height, so the client child starts at y
  // 50 and gets the remaining 50. Its own 5 x 5 plays no part.
  TWindow& client = Child(kAlignClient, 5, 5);
  EXPECT_EQ(WindowPlacement(first), (Placement{0, 0, 200, 20}));
  EXPECT_EQ(WindowPlacement(second), (Placement{0, 20, 200, 30}));
  EXPECT_EQ(WindowPlacement(client), (Placement{0, 50, 200, 50}));
  EXPECT_EQ(RecordPlacement(client), (Placement{0, 50, 200, 50}));
}

TEST_F(AlignmentTest, BottomChildSitsOnTheBottomEdge) {
  TWindow& bottom = Child(kAlignBottom, 5, 10);
  EXPECT_EQ(WindowPlacement(bottom), (Placement{0, 90, 200, 10}));
  EXPECT_EQ(bottom.Top, 90);
}

TEST_F(AlignmentTest, LeftAndRightChildrenShareTheHeight) {
  // Left children are placed outwards in, in list order: x 0 to 30, then 30 to 70. Right children
  // work from the end of the list: the last one takes 200 - 20 = 180, and the one before it 180 -
  // 10 = 170.
  TWindow& left1 = Child(kAlignLeft, 30, 5);
  TWindow& left2 = Child(kAlignLeft, 40, 5);
  TWindow& right1 = Child(kAlignRight, 10, 5);
  TWindow& right2 = Child(kAlignRight, 20, 5);
  EXPECT_EQ(WindowPlacement(left1), (Placement{0, 0, 30, 100}));
  EXPECT_EQ(WindowPlacement(left2), (Placement{30, 0, 40, 100}));
  // The last right child in the list is the rightmost.
  EXPECT_EQ(WindowPlacement(right2), (Placement{180, 0, 20, 100}));
  EXPECT_EQ(WindowPlacement(right1), (Placement{170, 0, 10, 100}));
}

// Top and bottom children take the full width first; left and right children share the height
// left between them; client children all get what remains; nothing is clamped.
TEST_F(AlignmentTest, DockedChildrenShareTheClientArea) {
  // One child and where it must end up. The 5 in a row is the dimension that docking replaces, so
  // it does not show up in the expected rectangle.
  struct Dock {
    std::int32_t align, width, height;
    Placement expected;
  };
  struct Case {
    const char* name;
    std::vector<Dock> docks;
  };
  // In "every edge" the list order is the reverse of the docking order: top 20 and bottom 10 leave
  // 70 pixels from y 20, then left 30 and right 40 leave 130 from x 30. In "more than fits" two
  // tops of 60 reach y 120, so the client child gets 100 - 120 = -20. In "wider than the parent"
  // the left child ends at 150 and the right one starts at 120, which gives 120 - 150 = -30.
  const Case cases[] = {
      {"every edge",
       {{kAlignClient, 5, 5, {30, 20, 130, 70}},
        {kAlignRight, 40, 5, {160, 20, 40, 70}},
        {kAlignLeft, 30, 5, {0, 20, 30, 70}},
        {kAlignBottom, 5, 10, {0, 90, 200, 10}},
        {kAlignTop, 5, 20, {0, 0, 200, 20}}}},
      {"two client children",
       {{kAlignLeft, 50, 5, {0, 0, 50, 100}},
        {kAlignClient, 5, 5, {50, 0, 150, 100}},
        {kAlignClient, 5, 5, {50, 0, 150, 100}}}},
      {"more than fits",
       {{kAlignTop, 5, 60, {0, 0, 200, 60}},
        {kAlignTop, 5, 60, {0, 60, 200, 60}},
        {kAlignClient, 5, 5, {0, 120, 200, -20}}}},
      {"wider than the parent",
       {{kAlignLeft, 150, 5, {0, 0, 150, 100}},
        {kAlignRight, 80, 5, {120, 0, 80, 100}},
        {kAlignClient, 5, 5, {150, 0, -30, 100}}}},
  };
  for (const Case& c : cases) {
    // The children are all attached before the first comparison, because a later child can still
    // move an earlier one: the client child that opens "every edge" ends up at its final place
    // only after the other four have docked.
    std::vector<TWindow*> docked;
    for (const Dock& dock : c.docks) docked.push_back(&Child(dock.align, dock.width, dock.height));
    for (std::size_t i = 0; i < docked.size(); ++i) {
      EXPECT_EQ(RecordPlacement(*docked[i]), c.docks[i].expected) << c.name << " #" << i;
    }
    // Empties the parent's list so the next case starts with the full client area. The records
    // themselves stay in children_ until the fixture goes.
    for (TWindow* child : docked) RemoveChild(*parent_, child);
  }
}

TEST_F(AlignmentTest, HiddenChildrenTakeNoSpaceAndOtherCodesNeverMove) {
  // Without WS_VISIBLE the child is still listed but reserves nothing, so the next top child
  // starts at y 0 and not at 20.
  TWindow& hidden = Child(kAlignTop, 5, 20, WS_CHILD);
  TWindow& top = Child(kAlignTop, 5, 30);
  TWindow& none = Child(kAlignNone, 7, 8);
  // A code outside the docking ones is treated like kAlignNone: the child keeps the (1, 1) and 7 x
  // 8 it was made with.
  TWindow& unknown = Child(6, 7, 8);
  EXPECT_EQ(hidden.Visible, 0);  // the getter stored what it found
  EXPECT_EQ(WindowPlacement(top), (Placement{0, 0, 200, 30}));
  EXPECT_EQ(WindowPlacement(none), (Placement{1, 1, 7, 8}));
  EXPECT_EQ(WindowPlacement(unknown), (Placement{1, 1, 7, 8}));
}

TEST_F(AlignmentTest, AlignSetterRealignsTheParent) {
  TWindow& child = Child(kAlignNone, 7, 8);
  // The child is already attached, so the setter itself has to trigger the new layout. The height
  // of 8 is kept, which puts the top at 100 - 8 = 92.
  SetAlign(child, kAlignBottom);
  EXPECT_EQ(WindowPlacement(child), (Placement{0, 92, 200, 8}));
}

TEST_F(AlignmentTest, TabControlKeepsItsTabsFree) {
  TWindow tab("SysTabControl32", "SysTabControl32", "", 0, 0, 200, 100, WS_POPUP | WS_VISIBLE, 0,
              nullptr);
  CreateHandle(tab);
  ASSERT_NE(tab.Handle, nullptr);
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  char text[] = "Tab";
  item.pszText = text;
  ::SendMessageA(tab.Handle, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  // The tab's height depends on the font in use, so the test asks the control for the rectangle of
  // tab 0 and derives the expected top from it.
  RECT tabRect{};
  ::SendMessageA(tab.Handle, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tabRect));
  const std::int32_t width = ClientWidth(tab);
  const std::int32_t height = ClientHeight(tab);

  // Declared after the tab control, so this child's record is destroyed before its parent's.
  TWindow client(kPlainClassName, "", "", 0, 0, 5, 5, WS_CHILD | WS_VISIBLE, 0, &tab);
  client.Align = kAlignClient;
  SetParent(client, &tab);
  // The client child starts 2 pixels below the tab and keeps 4 free on the left, 6 on the right
  // and 4 at the bottom. With a 200 x 100 client area and a tab ending at 20, that would be (4,
  // 22, 190, 74).
  const std::int32_t top = tabRect.bottom + 2;
  EXPECT_EQ(RecordPlacement(client), (Placement{4, top, width - 10, height - 4 - top}));
}

// Without items the tab rectangle stays zero; top and bottom children still start at x 0 and
// span the whole client width.
TEST_F(AlignmentTest, TabControlWithoutItemsDocksBelowTheZeroRectangle) {
  TWindow tab("SysTabControl32", "SysTabControl32", "", 0, 0, 200, 100, WS_POPUP | WS_VISIBLE, 0,
              nullptr);
  CreateHandle(tab);
  ASSERT_NE(tab.Handle, nullptr);
  const std::int32_t width = ClientWidth(tab);
  const std::int32_t height = ClientHeight(tab);
  std::vector<std::unique_ptr<TWindow>> docked;
  // The order of this list fixes the indexes used in the checks below: 0 top, 1 bottom, 2 left, 3
  // right.
  for (std::int32_t align : {kAlignTop, kAlignBottom, kAlignLeft, kAlignRight}) {
    docked.push_back(std::make_unique<TWindow>(kPlainClassName, "", "", 0, 0, 10, 10,
                                               WS_CHILD | WS_VISIBLE, 0, &tab));
    docked.back()->Align = align;
    SetParent(*docked.back(), &tab);
  }
  // With a client height of 100 the bottom child would start at 100 - 4 - 10 = 86. The top child
  // starts at 0 + 2 and ends at 12, so left and right children would span 12 to 86, a height of
  // 74.
  const std::int32_t bottom = height - 4 - 10;
  EXPECT_EQ(RecordPlacement(*docked[0]), (Placement{0, 2, width, 10}));
  EXPECT_EQ(RecordPlacement(*docked[1]), (Placement{0, bottom, width, 10}));
  EXPECT_EQ(RecordPlacement(*docked[2]), (Placement{4, 12, 10, bottom - 12}));
  EXPECT_EQ(RecordPlacement(*docked[3]), (Placement{width - 6 - 10, 12, 10, bottom - 12}));
}

// Children that outlive their parent record forget it, also one that was never listed, so what
// they do later never reaches it.
TEST_F(AlignmentTest, ChildrenOutlivingTheirParentForgetIt) {
  auto middle = std::make_unique<TWindow>(kPlainClassName, "", "", 0, 0, 50, 50,
                                          WS_CHILD | WS_VISIBLE, 0, parent_.get());
  SetParent(*middle, parent_.get());
  TWindow orphan(kPlainClassName, "", "", 0, 0, 5, 5, WS_CHILD | WS_VISIBLE, 0, middle.get());
  SetParent(orphan, middle.get());
  // This record names middle as its parent in the constructor but is never passed to SetParent, so
  // middle's list does not hold it and clearing links by walking the list alone would miss it.
  TWindow unlisted(kPlainClassName, "", "", 0, 0, 5, 5, WS_CHILD, 0, middle.get());
  middle.reset();
  EXPECT_EQ(orphan.Parent, nullptr);
  EXPECT_EQ(orphan.ParentHandle, nullptr);
  EXPECT_EQ(unlisted.Parent, nullptr);
  // Realigning and restacking both concern the parent, so a leftover link would lead these calls
  // into the destroyed record.
  SetAlign(orphan, kAlignClient);
  BringToFront(orphan);
  // Having lost their parent, both can be attached again, and the list shows them in the order of
  // the calls. They are locals, so they leave the fixture's parent before it is destroyed.
  SetParent(orphan, parent_.get());
  SetParent(unlisted, parent_.get());
  EXPECT_EQ(parent_->Children, (std::vector<TWindow*>{&orphan, &unlisted}));
}

// A child whose window went first still leaves its parent's list when its record goes.
TEST_F(AlignmentTest, ChildWithoutAWindowLeavesItsParentToo) {
  TWindow& kept = Child(kAlignTop, 5, 20);
  auto gone = std::make_unique<TWindow>(kPlainClassName, "", "", 0, 0, 5, 30, WS_CHILD | WS_VISIBLE,
                                        0, parent_.get());
  gone->Align = kAlignTop;
  SetParent(*gone, parent_.get());
  // Destroys the window while the record lives on, so that the destructor in the next line runs
  // without a handle.
  DestroyHandle(*gone);
  gone.reset();
  EXPECT_EQ(parent_->Children, (std::vector<TWindow*>{&kept}));
  // Walks the list again; a pointer left behind by the destroyed record would be followed here.
  // The kept child still starts at y 0.
  Realign(*parent_);
  EXPECT_EQ(WindowPlacement(kept), (Placement{0, 0, 200, 20}));
}

TEST_F(AlignmentTest, ChildListOperations) {
  // These records never get a window. The list functions work on the records alone, so no handle
  // is needed.
  TWindow a(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow b(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow c(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow list(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  AddChild(list, &a);
  // Adding the same child again changes nothing, so a child appears at most once in a list.
  AddChild(list, &a);
  EXPECT_EQ(ChildCount(list), 1);
  AddChild(list, &b);
  // Valid positions run from 0 to the count minus 1. With two children, 2 is refused as well as
  // -1, so InsertChild cannot append; that is what AddChild is for.
  InsertChild(list, 2, &c);  // index equal to ChildCount: nothing
  EXPECT_EQ(ChildCount(list), 2);
  InsertChild(list, -1, &c);
  EXPECT_EQ(ChildCount(list), 2);
  InsertChild(list, 0, &c);
  EXPECT_EQ(list.Children, (std::vector<TWindow*>{&c, &a, &b}));
  EXPECT_EQ(IndexOfChild(list, &b), 2);
  // An index past either end answers null, so callers can probe without checking the count first.
  EXPECT_EQ(ChildAt(list, 3), nullptr);
  EXPECT_EQ(ChildAt(list, -1), nullptr);
  RemoveChild(list, &a);
  // Removing a child that is no longer listed is harmless and leaves the others in order.
  RemoveChild(list, &a);
  EXPECT_EQ(list.Children, (std::vector<TWindow*>{&c, &b}));
  RemoveChild(list, &c);
  RemoveChild(list, &b);
  EXPECT_EQ(ChildCount(list), 0);
  EXPECT_TRUE(list.Children.empty());
}

// A missing child, the window itself and its ancestors (by list or by Parent) would close the
// tree into a loop; each is refused and the lists stay as they were.
TEST_F(AlignmentTest, ChildListsRefuseMissingSelfAndAncestors) {
  // The lists form one chain: top holds middle, middle holds leaf and leaf holds sibling.
  TWindow top(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow middle(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow leaf(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  TWindow sibling(kPlainClassName, "", "", 0, 0, 1, 1, 0, 0, nullptr);
  AddChild(top, &middle);
  AddChild(middle, &leaf);
  AddChild(leaf, &sibling);
  leaf.Parent = &middle;  // an ancestor known only through Parent

  struct Refused {
    const char* what;
    TWindow& window;
    TWindow* child;
  };
  const Refused cases[] = {
      {"missing", middle, nullptr},         {"itself", middle, &middle},
      {"its parent", leaf, &middle},        {"its grandparent", leaf, &top},
      {"by Parent only", sibling, &middle},
  };
  for (const Refused& c : cases) {
    // A copy, so both refusals can be compared with the list as it was before the first call.
    const std::vector<TWindow*> before = c.window.Children;
    AddChild(c.window, c.child);
    EXPECT_EQ(c.window.Children, before) << "AddChild, " << c.what;
    // Skipped for an empty list, where index 0 equals the count and would be refused whatever the
    // child is, so the check would prove nothing about the child.
    if (!before.empty()) InsertChild(c.window, 0, c.child);
    EXPECT_EQ(c.window.Children, before) << "InsertChild, " << c.what;
    EXPECT_EQ(ChildCount(c.window), std::int32_t(before.size())) << c.what;
  }
  Realign(top);  // every walk down the tree still ends
}

}  // namespace
}  // namespace quenkar
