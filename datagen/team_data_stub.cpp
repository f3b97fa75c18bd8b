#include "datagen/generators.h"

// Placeholder until the team data generator lands; a real definition
// overrides this weak one.
__attribute__((weak)) void datagen::generate_team_data(const std::filesystem::path&) {}
