#pragma once
// Timing belts: the common pitches and tooth counts from lengths.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo {

struct BeltPitch {
  const char* name;
  double pitch;  // mm
  int minTeeth;  // the smallest pulley usually made for it
};

// MXL, XL, L, T2.5, T5, T10, GT2, GT3, HTD 3M, 5M, 8M, 14M.
const std::vector<BeltPitch>& belt_Pitches();

// The index of a pitch in belt_Pitches() by its name; -1 for none.
int belt_Pitch_Index(std::string_view name);

// A listed pitch by its name, for the tables built on the list (it throws
// std::out_of_range for a name not listed).
const BeltPitch& listed_Pitch(std::string_view name);

// A typed pitch as given, NaN when it is no positive number.
double typed_Pitch(double typed);

// The pitch of a belt type by its name: none for "none", a listed pitch, or
// for any other type ("custom") the typed one, NaN when that is no positive
// number.
std::optional<double> type_Pitch(std::string_view type, double typed);

// A tooth count of a length at a pitch, and of a pulley of radius r (a
// pitch radius).
double teeth_Of(double length, double pitch);
double pulley_Teeth(double r, double pitch);

// The pitch radius of a pulley of z teeth: z · p / (2 π).
double pitch_Radius(double teeth, double pitch);

// Whether a count reads as whole when written to three decimals.
bool is_Whole_Count(double teeth);

// The whole counts just below and just above a length's count (equal when
// the count is whole).
struct NearCounts {
  long long below, above;
};
NearCounts near_Counts(double length, double pitch);

// The largest tooth count a target may be (the design window's box, layout
// files and kelmo-belt alike).
inline constexpr int kMaxTargetTeeth = 1000000;

// Design limits a belt is usually checked against.
constexpr double kMinTeethInMesh = 6;
constexpr double kMinWrapDeg = 120;
// An idler with less wrap than this may not turn with the belt.
constexpr double kMinIdlerWrapDeg = 15;

}  // namespace kelmo
