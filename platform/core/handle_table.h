// One table for every handle of the layer: windows, menus, icons, GDI objects, device contexts
// and image lists. A handle value is a slot index plus the slot's generation, so a stale or forged
// value is recognised and refused instead of reaching an unrelated object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quenkar::layer {

enum class HandleKind : std::uint8_t {
  Free = 0,
  Window,
  Menu,
  Icon,  // icons and cursors are one kind, as on Windows
  DeviceContext,
  Pen,
  Brush,
  Font,
  Bitmap,
  Region,
  Palette,
  ImageList,
  Resource,
};
inline constexpr std::size_t kHandleKinds = std::size_t(HandleKind::Resource) + 1;

// Base of every object the table owns; each kind derives and names its kind in `kKind`.
struct HandleObject {
  virtual ~HandleObject() = default;
};

class HandleTable {
 public:
  static constexpr std::uint32_t kIndexBits = 20;
  static constexpr std::uint32_t kMaxSlots = 1u << kIndexBits;
  static constexpr std::uint32_t kGenerationLimit = 1u << (31 - kIndexBits);

  // Takes ownership; returns the new handle value, or 0 when the table is full.
  std::uint32_t Add(HandleKind kind, std::unique_ptr<HandleObject> object);

  // The live object named by `value` if it has `kind`, else null. Inline: nearly every call of
  // the API looks a handle or two up.
  HandleObject* Find(std::uint32_t value, HandleKind kind) const {
    const Slot* slot = SlotOf(value);
    return slot && slot->kind == kind ? slot->object.get() : nullptr;
  }
  // The live object named by `value` whatever its kind, with the kind (Free when none).
  HandleObject* FindAny(std::uint32_t value, HandleKind& kind) const {
    const Slot* slot = SlotOf(value);
    kind = slot ? slot->kind : HandleKind::Free;
    return slot ? slot->object.get() : nullptr;
  }
  HandleKind KindOf(std::uint32_t value) const {
    const Slot* slot = SlotOf(value);
    return slot ? slot->kind : HandleKind::Free;
  }

  // Frees the slot and hands the object back, so the caller controls when it dies.
  std::unique_ptr<HandleObject> Remove(std::uint32_t value);

  template <class T>
  T* Get(std::uint32_t value) const {
    return static_cast<T*>(Find(value, T::kKind));
  }
  template <class T>
  std::uint32_t Add(std::unique_ptr<T> object) {
    return Add(T::kKind, std::unique_ptr<HandleObject>(std::move(object)));
  }

  std::size_t LiveCount() const { return live_; }
  std::size_t LiveCount(HandleKind kind) const { return liveByKind_[std::size_t(kind)]; }
  // Slots grow with the live handles and are given back once most of the table is free.
  std::size_t SlotCount() const { return slots_.size(); }

 private:
  struct Slot {
    std::unique_ptr<HandleObject> object;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = kNone;
    HandleKind kind = HandleKind::Free;
  };
  static constexpr std::uint32_t kNone = ~0u;

  // Below this many slots a table keeps what it has.
  static constexpr std::size_t kMinTrimSlots = 16;

  const Slot* SlotOf(std::uint32_t value) const {
    const std::uint32_t index = value & (kMaxSlots - 1);
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (slot.kind == HandleKind::Free || slot.generation != (value >> kIndexBits)) return nullptr;
    return &slot;
  }
  void TrimWhileUpperHalfFree();

  std::vector<Slot> slots_;
  std::uint32_t freeHead_ = kNone;  // oldest freed slot, reused first
  std::uint32_t freeTail_ = kNone;
  std::size_t live_ = 0;
  std::array<std::size_t, kHandleKinds> liveByKind_{};
  std::size_t freeInUpperHalf_ = 0;  // free slots at index SlotCount()/2 and above
  // Generation of slots added at the end: above every generation a trimmed slot reached, so a
  // value from before a trim never names an object made after it.
  std::uint32_t freshGeneration_ = 1;
};

// Handle values travel as pointers through the API.
inline std::uint32_t HandleValue(const void* handle) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}
template <class H>
H MakeHandle(std::uint32_t value) {
  return reinterpret_cast<H>(static_cast<std::uintptr_t>(value));
}

}  // namespace quenkar::layer
