/*
 * Keeps a window record's list of children and docks the aligned ones along the edges of the
 * parent's client area. The list functions hold ChildCount equal to the size of Children, which
 * the index checks rely on. They leave Parent links and positions alone; layout happens in
 * Realign, called directly or through SetAlign.
 */
#include "window/alignment.h"

#include <vector>

#include "window/class_names.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

bool IsTabControl(const TWindow& window) {
  return SameClassName(window.BaseClassName, "SysTabControl32");
}

// The record is updated along with the real window, because later layouts read Width and Height
// from it.
void Place(TWindow& child, std::int32_t left, std::int32_t top, std::int32_t width,
           std::int32_t height) {
  ::MoveWindow(child.Handle, left, top, width, height, TRUE);
  child.Left = left;
  child.Top = top;
  child.Width = width;
  child.Height = height;
}

bool InSubtree(const TWindow& window, const TWindow& root) {
  if (&window == &root) return true;
  for (const TWindow* child : root.Children) {
    if (InSubtree(window, *child)) return true;
  }
  return false;
}

}  // namespace

std::int32_t ChildCount(const TWindow& window) {
  return window.ChildCount;
}
void SetChildCount(TWindow&, std::int32_t) {}

TWindow* ChildAt(const TWindow& window, std::int32_t index) {
  if (index < 0 || index >= window.ChildCount) return nullptr;
  return window.Children[static_cast<std::size_t>(index)];
}

std::int32_t IndexOfChild(const TWindow& window, const TWindow* child) {
  for (std::int32_t i = 0; i < window.ChildCount; ++i) {
    if (window.Children[static_cast<std::size_t>(i)] == child) return i;
  }
  return -1;
}

// Both directions are searched because AddChild and InsertChild do not set Parent, so a window may
// be linked in only one of the two ways.
bool IsWithin(const TWindow& window, const TWindow& ancestor) {
  for (const TWindow* up = &window; up; up = up->Parent) {
    if (up == &ancestor) return true;
  }
  return InSubtree(window, ancestor);
}

void AddChild(TWindow& window, TWindow* child) {
  if (!child || IsWithin(window, *child)) return;
  if (IndexOfChild(window, child) != -1) return;
  window.Children.push_back(child);
  ++window.ChildCount;
}

void InsertChild(TWindow& window, std::int32_t index, TWindow* child) {
  if (!child || IsWithin(window, *child)) return;
  if (IndexOfChild(window, child) != -1) return;
  // An index equal to ChildCount is refused too, so nothing can be inserted into an empty list.
  if (index < 0 || index >= window.ChildCount) return;
  window.Children.insert(window.Children.begin() + index, child);
  ++window.ChildCount;
}

// Only the list entry goes; the child's record and its Parent link are untouched.
void RemoveChild(TWindow& window, TWindow* child) {
  const std::int32_t index = IndexOfChild(window, child);
  if (index == -1) return;
  window.Children.erase(window.Children.begin() + index);
  --window.ChildCount;
}

std::int32_t Align(const TWindow& window) {
  return window.Align;
}
void SetAlign(TWindow& window, std::int32_t align) {
  window.Align = align;
  // The whole parent is laid out again, since one child's docking changes the space left to its
  // siblings.
  if (window.Parent) Realign(*window.Parent);
}

// The order is fixed: top and bottom children take the full width, left and right ones the height
// between them, and client children what remains. Hidden children take no space.
void Realign(TWindow& parent) {
  if (parent.ChildCount == 0) return;

  std::vector<TWindow*> groups[kAlignClient + 1];
  for (TWindow* child : parent.Children) {
    if (child->Align >= kAlignLeft && child->Align <= kAlignClient) {
      groups[child->Align].push_back(child);
    }
  }

  const bool tab = IsTabControl(parent);
  RECT tabRect{};
  if (tab) ::SendMessageA(parent.Handle, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tabRect));

  // On a tab control the layout starts below the first tab's rectangle and keeps small margins at
  // the other edges.
  std::int32_t topEdge = tab ? tabRect.bottom + 2 : 0;

  for (TWindow* child : groups[kAlignTop]) {
    if (!Visible(*child)) continue;
    // Heights 30 and 20 are placed at 0 and 30, leaving topEdge at 50.
    topEdge += child->Height;
    Place(*child, 0, topEdge - child->Height, ClientWidth(parent), child->Height);
  }

  std::int32_t bottomEdge = tab ? ClientHeight(parent) - 4 : ClientHeight(parent);
  for (TWindow* child : groups[kAlignBottom]) {
    if (!Visible(*child)) continue;
    bottomEdge -= child->Height;
    Place(*child, 0, bottomEdge, ClientWidth(parent), child->Height);
  }

  std::int32_t leftEdge = tab ? 4 : 0;
  for (TWindow* child : groups[kAlignLeft]) {
    if (!Visible(*child)) continue;
    leftEdge += child->Width;
    Place(*child, leftEdge - child->Width, topEdge, child->Width, bottomEdge - topEdge);
  }

  std::int32_t rightEdge = tab ? ClientWidth(parent) - 6 : ClientWidth(parent);
  // Walking backwards puts the last child outermost, so right-docked children read left to right
  // in list order: in a width of 400, widths 50 and 80 land at 270 and 320.
  for (auto it = groups[kAlignRight].rbegin(); it != groups[kAlignRight].rend(); ++it) {
    TWindow& child = **it;
    if (!Visible(child)) continue;
    rightEdge -= child.Width;
    Place(child, rightEdge, topEdge, child.Width, bottomEdge - topEdge);
  }

  // Client children all get the same rectangle and so lie on top of each other.
  for (TWindow* child : groups[kAlignClient]) {
    if (!Visible(*child)) continue;
    Place(*child, leftEdge, topEdge, rightEdge - leftEdge, bottomEdge - topEdge);
  }
}

}  // namespace quenkar
