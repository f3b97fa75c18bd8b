#pragma once
// The memory figures of the debug line. Records are freed as soon as their last
// reference goes, so there is nothing to collect and nothing counted.
int GCMemAlloced();  // always 0
void GCCollect();    // nothing to do
