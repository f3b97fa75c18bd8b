#pragma once
// Both keepers' places on their line, coming out and the choice of a save
// animation, once per sub-step.

void goalkeeper_position();
