/*
 * Turns a sheet cell, given by row and column, into the joint angles and head placement of one
 * pose. body_pose first looks up the cell's hair placement, which also decides whether the cell
 * exists, then takes the limbs from outfield_row or keeper_row, sets the facing where the row has
 * not done so, and writes the head last. Keeper dives are described by leading and trailing side
 * and turned into left and right by dive_pose. coach_pose stands apart and uses no hair placement.
 * Nothing is kept between calls.
 */
#include "datagen/figure_poses.h"

#include "core/hair_map.h"

namespace datagen::figure {

namespace {

// Hair rows of the head model (see core/hair_map.h).
enum hair_row_kind {
  // The order matters: the first five values index the pitch table in head_turn_of, and every row
  // from stretched_high on is read there as a keeper row with its own column meaning.
  upright, tilted_back, level_forward, lying_back, bowed,
  stretched_high, stretched_level, keeper_set, on_the_ground, overhead,
};

// Eight columns make a full turn: column 2 faces 90 degrees, down the screen, and column 4 faces
// 180.
constexpr double facing_step = 45;
// The coach's cells are smaller than the players'.
constexpr double coach_scale = 0.8;

// Side is -1 for left and +1 for right, so negating it gives the opposite limb. The reference lets
// callers assign straight into the pose.
limb& arm(pose& p, int side) { return side < 0 ? p.arm_l : p.arm_r; }
limb& leg(pose& p, int side) { return side < 0 ? p.leg_l : p.leg_r; }

// The placement of the hair for body column c (keeper columns 8..15).
struct placement {
  // A placement of x = 0 and y = 0 marks a cell without a head, so no real head can be placed at
  // exactly that point.
  int hair_column, hair_row, x, y;
  bool has_head() const { return x != 0 || y != 0; }
};

// The table is flat, with hair_map_fields numbers per cell in the order hair column, hair row, x,
// y. The indices are not checked, so row and column must lie within the table.
placement placement_of(int row, int column) {
  const int at = (row * body_sheet_columns + column) * hair_map_fields;
  return {hair_map_table[size_t(at)], hair_map_table[size_t(at + 1)], hair_map_table[size_t(at + 2)],
          hair_map_table[size_t(at + 3)]};
}

// Overwrites the position and all three angles of the head. It must run after the limbs are
// chosen, because the row functions build a fresh pose with a default head.
void place_head(pose& p, const placement& h) {
  const head_turn t = head_turn_of(h.hair_column, h.hair_row);
  p.head.x = h.x + hair_model::head_centre_offset;
  p.head.y = h.y + hair_model::head_centre_offset;
  p.head.yaw = t.yaw;
  p.head.pitch = t.pitch;
  p.head.roll_toward_x = t.roll_toward_x;
}

// ---- outfield rows --------------------------------------------------------

// One stride of the run: `side` is the leg that reaches forward.
// The body sways over the leg it lands on and the arms swing wide, so the
// stride also shows from the front and from behind.
pose stride(int side) {
  // Arms work against the legs. With side = 1 the right leg swings 36 forward and the left 32 back
  // with its knee bent 60, while the left arm goes 50 forward and the right 42 back; the left toe,
  // trailing, points down by 30.
  pose p;
  p.lean = 12;
  p.tilt = 5 * side;
  leg(p, side) = {36, 4, 16, 0};
  leg(p, -side) = {-32, 2, 60, 0};
  arm(p, -side) = {50, 16, 85, 0};
  arm(p, side) = {-42, 14, 50, 0};
  if (side > 0) p.toe_l = 30;
  else p.toe_r = 30;
  return p;
}

// Also the base for other poses. Assigning it replaces the whole pose, so callers must do that
// first and change single fields afterwards.
pose standing() {
  pose p;
  p.lean = 3;
  p.leg_l = p.leg_r = {2, 3, 6, 0};
  p.arm_l = p.arm_r = {8, 10, 28, 0};
  return p;
}

// Leaves facing at its default, since body_pose sets it from the column. An empty result means the
// row has no pose in that column.
std::optional<pose> outfield_row(int row, int column) {
  pose p;
  switch (row) {
    case 0:
      p = stride(1);
      break;
    case 1:
      p = standing();
      break;
    case 2:
      p = stride(-1);
      break;
    case 3:  // the kick
      p.lean = -16;
      p.leg_r = {78, 4, 10, 0};
      p.leg_l = {-4, 0, 34, 0};
      p.arm_l = {30, 55, 30, 0};
      p.arm_r = {-25, 45, 30, 0};
      break;
    case 4:  // sliding tackle
      p.lean = -64;
      p.leg_r = {30, 0, 4, 0};
      p.leg_l = {10, 6, 85, 0};
      p.arm_l = p.arm_r = {-60, 25, 20, 0};
      // A body leaned this far carries its head well away from the upright place, so the whole
      // figure is moved to meet the head position given by the hair placement.
      p.body_follows_head = true;
      break;
    case 5:  // header jump
      p.lift = 1;
      p.lean = 6;
      p.leg_l = p.leg_r = {-10, 4, 55, 0};
      p.body_follows_head = true;
      p.arm_l = p.arm_r = {20, 50, 60, 0};
      break;
    case 6:  // diving header
      p.lean = 78;
      p.lift = 4;
      p.leg_l = {-10, 4, 20, 0};
      p.leg_r = {-14, 4, 30, 0};
      p.arm_l = p.arm_r = {50, 30, 20, 0};
      p.body_follows_head = true;
      break;
    case 7:  // fallen, propped on the arms
      p.lean = 80;
      p.leg_l = {0, 5, 10, 0};
      p.leg_r = {0, 5, 30, 0};
      p.arm_l = p.arm_r = {100, 15, 70, 0};
      p.body_follows_head = true;
      break;
    case 8:  // throw-in: the ball over the head
    case 9:  // throw-in: released
      // Only columns 0 and 4 pass, which body_pose turns to face 0 and 180 degrees, along the x
      // axis.
      if (column % 4 != 0) return std::nullopt;
      p.lean = row == 8 ? -10 : 8;
      // The choices are written as doubles because they depend on row: an int that is not a
      // constant may not be narrowed to double inside braces.
      p.leg_l = {row == 8 ? -14.0 : -20.0, 0, 10, 0};
      p.leg_r = {row == 8 ? 14.0 : 8.0, 0, 8, 0};
      p.arm_l = p.arm_r = row == 8 ? limb{170, 18, 70, 0} : limb{130, 12, 15, 0};
      break;
    case 10:  // leaning back on the ball
      p.lean = -18;
      p.leg_l = p.leg_r = {40, 6, 85, 0};
      p.body_follows_head = true;
      p.arm_l = p.arm_r = {10, 60, 30, 0};
      break;
    case 11:  // arms up
      p = standing();
      p.arm_l = p.arm_r = {0, 155, 15, 0};
      break;
    case 12:  // the jump
      p.lift = 4;
      p.leg_l = {-10, 4, 60, 0};
      p.leg_r = {20, 4, 70, 0};
      p.arm_r = {175, 10, 20, 0};
      p.arm_l = {0, 120, 40, 0};
      break;
    case 13:  // arms spread, head back
      p = standing();
      p.lean = -8;
      p.arm_l = p.arm_r = {0, 95, 10, 0};
      break;
    case 14:
      if (column <= 2) {  // lined up: arms behind the back
        p = standing();
        p.lean = 0;
        p.arm_l = p.arm_r = {-20, 12, 40, 0};
      } else if (column == 3) {  // head down after an own goal
        p = standing();
        p.lean = 24;
        p.leg_l = p.leg_r = {12, 4, 28, 0};
        // The turn of 60 rolls the bent elbows outward.
        p.arm_l = p.arm_r = {0, 30, 70, 60};
      } else {
        return std::nullopt;
      }
      break;
    case 15:  // kneeling after an own goal
      if (column != 3) return std::nullopt;
      p.lean = 30;
      p.body_follows_head = true;
      p.leg_l = {90, 6, 100, 0};
      p.leg_r = {-5, 6, 95, 0};
      p.arm_l = p.arm_r = {10, 15, 30, 0};
      break;
    default:
      return std::nullopt;
  }
  return p;
}

// ---- keeper rows ----------------------------------------------------------

// A keeper's pose toward the dive: `tilt` toward the dive side, the arm and
// leg on that side leading.
struct dive {
  // Lead and trail are relative to the dive, so one description serves dives to both sides and
  // seen from both ends.
  double tilt = 0, lean = 0, lift = 0;
  limb lead_arm, trail_arm, lead_leg, trail_leg;
  bool follows = true;
};

pose dive_pose(const dive& d, int column) {
  pose p;
  // Seen from the front the figure's right is on the screen's left, so the leading side flips.
  // Column 0 faces 90 and dives toward +x: right_x is -1, lead is -1, the left limbs lead and a
  // tilt of 24 becomes -24. Column 2 faces 270 with the same dive sign, so the right limbs lead
  // and the tilt stays +24.
  p.facing = keeper_seen_from_front(column) ? 90 : 270;
  // The figure's right side points toward -x when it faces +y.
  const int right_x = keeper_seen_from_front(column) ? -1 : 1;
  const int lead = right_x * keeper_dive_sign(column);
  p.tilt = lead * d.tilt;
  p.lean = d.lean;
  p.lift = d.lift;
  arm(p, lead) = d.lead_arm;
  arm(p, -lead) = d.trail_arm;
  leg(p, lead) = d.lead_leg;
  leg(p, -lead) = d.trail_leg;
  p.body_follows_head = d.follows;
  return p;
}

// `high` picks between the two variants of a row; row 8 ignores it and row 15 has only the high
// one.
std::optional<dive> dive_of(int row, bool high) {
  dive d;
  switch (row) {
    case 8:  // set, weight on the toes
      d.tilt = 6;
      d.lean = 0;
      d.lead_arm = d.trail_arm = {40, 26, 50, 0};
      d.lead_leg = {54, 16, 114, 0};
      d.trail_leg = {56, 12, 116, 0};
      // The one dive row that does not move the body to the head: he is still on his feet, so the
      // figure stays over its ground point.
      d.follows = false;
      return d;
    case 9:
      if (high) {
        d.tilt = 24;
        d.lift = 1;
        d.lead_arm = {10, 165, 10, 0};
        d.trail_arm = {20, 130, 25, 0};
        d.lead_leg = {10, 22, 20, 0};
        d.trail_leg = {-5, 5, 55, 0};
      } else {
        d.tilt = 48;
        d.lift = 1;
        d.lead_arm = {15, 120, 10, 0};
        // A negative spread brings the trailing arm across the body instead of away from it.
        d.trail_arm = {70, -30, 20, 0};
        d.lead_leg = {10, 25, 15, 0};
        d.trail_leg = {-5, 5, 40, 0};
      }
      return d;
    case 10:
      if (high) {
        d.tilt = 28;
        d.lift = 4;
        d.lead_arm = {5, 172, 5, 0};
        d.trail_arm = {5, 158, 10, 0};
        d.lead_leg = {5, 15, 25, 0};
        d.trail_leg = {-5, 5, 35, 0};
      } else {
        d.tilt = 68;
        d.lift = 6;
        d.lead_arm = {10, 170, 5, 0};
        d.trail_arm = {60, 140, 10, 0};
        d.lead_leg = {5, 10, 10, 0};
        d.trail_leg = {-5, 5, 20, 0};
      }
      return d;
    case 11:
      // Both heights share the limbs here and differ only in tilt and lift.
      d.tilt = high ? 55 : 82;
      d.lift = high ? 4 : 5;
      d.lead_arm = {5, 172, 5, 0};
      d.trail_arm = {15, 155, 10, 0};
      d.lead_leg = {5, 8, 10, 0};
      d.trail_leg = {-5, 4, 20, 0};
      return d;
    case 12:
      d.tilt = high ? 88 : 84;
      // The high variant has no lift left and lies at 88 degrees, while the low one is still 2
      // above the ground.
      d.lift = high ? 0 : 2;
      d.lead_arm = {10, 165, 10, 0};
      d.trail_arm = {25, 150, 20, 0};
      d.lead_leg = {5, 6, 15, 0};
      d.trail_leg = {10, 4, 35, 0};
      return d;
    case 13:
      if (high) {
        d.tilt = 12;
        d.lift = 3;
        d.lead_arm = {0, 175, 0, 0};
        d.trail_arm = {0, 168, 5, 0};
        d.lead_leg = d.trail_leg = {0, 4, 8, 0};
      } else {
        d.tilt = 88;
        d.lead_arm = {60, 40, 120, 0};
        d.trail_arm = {70, 20, 120, 0};
        d.lead_leg = {20, 4, 40, 0};
        d.trail_leg = {30, 4, 60, 0};
      }
      return d;
    case 14:
      if (high) {
        d.tilt = 24;
        d.lift = 6;
        d.lead_arm = {0, 172, 0, 0};
        d.trail_arm = {10, 160, 10, 0};
        d.lead_leg = {0, 8, 15, 0};
        d.trail_leg = {-5, 4, 30, 0};
      } else {
        d.tilt = 90;
        d.lead_arm = {30, 150, 15, 0};
        d.trail_arm = {50, 120, 30, 0};
        d.lead_leg = {5, 4, 20, 0};
        d.trail_leg = {15, 4, 40, 0};
      }
      return d;
    case 15:
      if (!high) return std::nullopt;
      d.tilt = 48;
      d.lift = 4;
      d.lead_arm = {5, 165, 10, 0};
      d.trail_arm = {20, 140, 20, 0};
      d.lead_leg = {5, 10, 15, 0};
      d.trail_leg = {-5, 4, 35, 0};
      return d;
    default:
      return std::nullopt;
  }
}

// Rows 0 to 7 are shared with the outfield players. From row 8 on body_pose leaves the facing
// alone, so each branch below has to set it.
std::optional<pose> keeper_row(int row, int column) {
  if (row < 8) return outfield_row(row, column);
  if (row <= 15) {
    // Columns 0 to 3 are the high variants and 4 to 7 the low ones; dive_pose reads direction and
    // view from the same column.
    const std::optional<dive> d = dive_of(row, column < 4);
    if (!d) return std::nullopt;
    return dive_pose(*d, column);
  }
  if (row <= 18 && column <= 2) {
    pose p = standing();
    p.facing = column == 1 ? 270 : 90;
    // Must be tested before the plain row 16 case, which would otherwise take this column too.
    if (row == 16 && column == 2) {  // lined up for the walk-on
      p.arm_l = p.arm_r = {4, 14, 20, 0};
    } else if (row == 16) {  // crouched to jump
      p.lean = 4;
      p.leg_l = p.leg_r = {24, 6, 55, 0};
      p.arm_l = p.arm_r = {-30, 15, 30, 0};
    } else if (row == 17) {
      // Rows 16 to 18 form one jump: the knee bend falls from 55 to 30 to 18, the arms swing from
      // -30 to 140 to 176, and the lift grows from 0 to 2 to 5.
      p.lift = 2;
      p.leg_l = p.leg_r = {10, 5, 30, 0};
      p.arm_l = p.arm_r = {140, 20, 20, 0};
    } else {
      p.lift = 5;
      p.leg_l = p.leg_r = {5, 5, 18, 0};
      p.arm_l = p.arm_r = {176, 12, 5, 0};
    }
    return p;
  }
  return std::nullopt;
}

}  // namespace

// The meaning of the column depends on the row. Below stretched_high it is a facing in steps of 45
// degrees: column 2 in row 3 gives yaw 90 and pitch -55.
head_turn head_turn_of(int hair_column, int hair_row) {
  head_turn t;
  if (hair_row < stretched_high) {
    t.yaw = facing_step * hair_column;
    constexpr double pitches[] = {0, -28, 55, -55, 32};
    t.pitch = pitches[hair_row];
    return t;
  }
  // Here the column holds view and dive direction: column 3 in stretched_level gives yaw 270 and
  // roll -70. The roll is measured toward screen +x, so unlike the body's tilt it needs no flip
  // between front and back.
  t.yaw = keeper_seen_from_front(hair_column) ? 90 : 270;
  const double sign = keeper_dive_sign(hair_column);
  switch (hair_row) {
    case stretched_high: t.roll_toward_x = 28 * sign; break;
    case stretched_level: t.roll_toward_x = 70 * sign; break;
    case on_the_ground: t.roll_toward_x = 84 * sign; break;
    case overhead:
      t.roll_toward_x = 14 * sign;
      t.pitch = -12;
      break;
    default: break;
  }
  return t;
}

std::optional<pose> body_pose(sheet_kind kind, int row, int column) {
  const bool keeper = kind == sheet_kind::keeper;
  // The keeper's columns follow the outfield's in the table, so his column 0 is table column 8.
  const placement h = placement_of(row, column + (keeper ? sheet_columns : 0));
  const bool hidden_head = keeper && row == 10 && (column == 4 || column == 5);
  // A cell without a head is skipped even if its row has a pose, except the two keeper cells whose
  // head is hidden on purpose.
  if (!h.has_head() && !hidden_head) return std::nullopt;
  std::optional<pose> p = keeper ? keeper_row(row, column) : outfield_row(row, column);
  if (!p) return std::nullopt;
  const bool dive_cell = keeper && row >= 8;
  // Dive and jump cells already carry 90 or 270; setting the facing from the column would undo
  // that.
  if (!dive_cell) p->facing = facing_step * column;
  if (h.has_head()) {
    place_head(*p, h);
  } else {
    // The arms stretched over the head hide it in this frame: the body lies
    // where the next frame's head puts it, the head itself is not drawn.
    const placement next = placement_of(11, column + sheet_columns);
    // The position is needed although no head is drawn, because this dive moves the body to the
    // head; without it the body would go to the default head position.
    place_head(*p, next);
    p->head_hidden = true;
  }
  return p;
}

// Frame 0 and any number outside 1 to 5 give the plain standing pose.
pose coach_pose(int frame) {
  pose p = standing();
  p.facing = 55;
  p.lean = 2;
  switch (frame) {
    case 1: p.arm_l = {160, 30, 20, 0}; break;  // waving his side on
    case 2: p.arm_l = {110, 60, 60, 0}; break;
    case 3:  // pointing the substitute onto the field
      p.arm_l = {90, 45, 5, 0};
      p.lean = 6;
      break;
    case 4: p.arm_l = p.arm_r = {62, 34, 70, 0}; break;  // clapping
    // Against frame 4 the spread drops from 34 to 4, which brings the hands together.
    case 5: p.arm_l = p.arm_r = {66, 4, 88, 0}; break;
    default: break;
  }
  // With place_head off the head stays on the neck and only its turn is given, so it has to be
  // matched to the body's facing here.
  p.head.yaw = p.facing;
  p.place_head = false;
  p.scale = coach_scale;
  return p;
}

}  // namespace datagen::figure
