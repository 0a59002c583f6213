#pragma once
// The kinds of belt the drive analysis and the sizing tell apart, and the
// names layout files, the design window and kelmo-belt give them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kelmo {

enum class BeltKind { Flat, V, Timing };

// Every kind, in the enum's order.
inline constexpr std::array kBeltKinds{BeltKind::Flat, BeltKind::V, BeltKind::Timing};

// The kind's name; the switch has no default, so that a kind without a name
// does not compile.
constexpr std::string_view kind_Name(BeltKind kind) {
  switch (kind) {
    case BeltKind::Flat:
      return "flat";
    case BeltKind::V:
      return "v";
    case BeltKind::Timing:
      return "timing";
  }
  return {};
}

// The kind of a name, exactly as written; none for any other text.
constexpr std::optional<BeltKind> kind_From(std::string_view name) {
  for (const BeltKind k : kBeltKinds) {
    if (kind_Name(k) == name) return k;
  }
  return std::nullopt;
}

namespace belt_kind_detail {
// kBeltKinds lists every kind that has a name, each once, in order.
constexpr bool all_Listed() {
  for (size_t i = 0; i < kBeltKinds.size(); ++i) {
    if (kBeltKinds[i] != static_cast<BeltKind>(i)) return false;
  }
  return kind_Name(static_cast<BeltKind>(kBeltKinds.size())).empty();
}
}  // namespace belt_kind_detail
static_assert(belt_kind_detail::all_Listed(), "kBeltKinds lists every belt kind");

}  // namespace kelmo
