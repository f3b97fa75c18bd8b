/*
 * Checks the skill letters, the hair code lookup and repeated initialisation of the shared data
 * tables. The letters depend on the player alone, while the other two tests write to global
 * tables, so they set what they need and release the team list at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data_module.h"
#include "core/flags.h"
#include "core/skills.h"
#include "core/strength.h"
#include "core/team_list.h"

namespace {

struct Skills {
  int passing, shooting, heading, tackling, ball_control, speed, finishing;
};

TEST(SkillLetters, OrderedByLevelFromTheRoleOrder) {
  // Letters start in an order set by the role and are sorted by falling level, with ties left in
  // place. In the first case C has 7, F and S tie at 5 in base order, then come H 2 and P 1. A
  // passing of 13 has level 5, so it ties with ball control and stays behind it.
  struct Case {
    const char* label;
    int role;
    Skills s;
    const char16_t* letters;
  } cases[] = {
      {"forward", 7, {1, 0, 2, 0, 7, 5, 5}, u"CFSHPVT"},
      {"equal skills keep the base order", 3, {4, 4, 4, 4, 4, 4, 4}, u"THPSVCF"},
      {"full back", 1, {4, 4, 4, 4, 4, 4, 4}, u"TSPVHCF"},
      {"winger", 5, {0, 0, 0, 0, 0, 0, 0}, u"CSPTHFV"},
      {"midfield", 6, {0, 0, 0, 0, 0, 0, 7}, u"FPTCHVS"},
      {"a star does not raise a skill", 4, {13, 0, 0, 0, 5, 0, 0}, u"CPSTHFV"},
      {"goalkeeper", 0, {7, 7, 7, 7, 7, 7, 7}, u""},
      {"unknown role", 9, {7, 7, 7, 7, 7, 7, 7}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    t_player p;
    p.role = c.role;
    p.passing = c.s.passing;
    p.shooting = c.s.shooting;
    p.heading = c.s.heading;
    p.tackling = c.s.tackling;
    p.ball_control = c.s.ball_control;
    p.speed = c.s.speed;
    p.finishing = c.s.finishing;
    // Old text shows that the goalkeeper and an unknown role get their letters cleared, not just
    // left alone.
    p.skill_order = u"old";
    order_skills(p);
    EXPECT_EQ(p.skill_order, std::u16string(c.letters));
  }
}

TEST(HairCodes, FirstIndexOfTheCodeOrZero) {
  hair_cut = hair_cut_table;
  struct Case {
    // An unknown code gives 0, the same as code 101, so the result alone cannot tell them apart.
    int code, index;
  } cases[] = {{101, 0}, {102, 1}, {201, 2}, {516, 24}, {808, 41}, {999, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(hair_type(c.code), c.index) << c.code;
  // Finding each entry at its own index also proves that the table has no duplicate codes.
  for (int i = 0; i < hair_cut_count; ++i) EXPECT_EQ(hair_type(hair_cut[i]), i);
}

TEST(DataModule, SecondInitialisationCreatesNothingNew) {
  init_data_module();
  // These writes stand for data changed after start-up; the second call must not put the defaults
  // back.
  hair_cut[5] = 303;
  prob[3][2] = 140;
  subs_rules[7][1] = 5;
  flags_table[0] = u"ITA";
  team_list = CreateList<t_team>();
  init_data_module();
  EXPECT_EQ(hair_cut[5], 303);
  EXPECT_EQ(prob[3][2], 140);
  EXPECT_EQ(subs_rules[7][1], 5);
  EXPECT_EQ(flags_table[0], u"ITA");
  EXPECT_TRUE(team_list);
  // The list is global, so it is dropped here to keep it out of later tests.
  team_list.reset();
}

}  // namespace
