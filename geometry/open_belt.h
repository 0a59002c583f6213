#pragma once
// An open belt: from a clamp at end A around the pulleys in the table's order
// to a clamp at end B, as a linear axis's carriage holds it. The ends are
// points (pulleys of radius 0) in a chain built for the closed belt's own
// passes, so that tangents and wraps come out exactly as a closed belt's.
#include <vector>

#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "geometry/plane.h"
#include "geometry/pulley_number.h"

namespace kelmo {

struct OpenPath {
  // A to pulley 1, pulley 1 to 2, ..., the last pulley to B: count() + 1 pieces.
  std::vector<SpanPath> spans;
  std::vector<ArcPath> arcs;  // by pulley
  double length = 0;          // clamp to clamp
  int noCase = 0;             // pieces whose flags fit no case
};

// The chain the passes run on: A, the pulleys, B. Each pulley keeps the wrap
// sense the closed belt's rules give it (the start-reverse flag, each crossed
// row turning the sense); the last row's flag closes no loop here and is not
// read. The closing piece from B back to A is no part of the open belt.
Drive open_Chain(const Drive& pulleys, Point2 a, Point2 b);

// The belt from A to B around the drive's pulleys.
OpenPath open_Path(const Drive& pulleys, Point2 a, Point2 b);

// The open belt as the drawings take a belt: by pulley for the pictures (a
// piece more than the pulleys, the last to B), and as the chain's own path
// for the belt DXF (the closing piece from B to A left out; the ends, of
// radius 0, have neither circle nor arc).
BeltPath picture_Path(const OpenPath& path);
BeltPath chain_Path(const Drive& chain);

// The free length from end A to where the belt first touches pulley `held`
// (pieces and the arcs of the pulleys between), and from end B back to where
// it leaves that pulley.
struct FreeLengths {
  double fromA = 0, fromB = 0;
};
FreeLengths free_Lengths(const OpenPath& path, int held);

// The first pulley whose circle holds the point or has it on its edge, if any.
PulleyNumber pulley_At(const Drive& pulleys, Point2 p);

// The displacement along the unit direction, from 0 on the side of its sign,
// at which a point moved along it first reaches a pulley's circle (+inf or
// -inf when it reaches none), and that pulley.
struct Reach {
  double t;
  PulleyNumber pulley = {};
};
Reach point_Reach(const Drive& pulleys, Point2 p, Point2 unit, double sign);

}  // namespace kelmo
