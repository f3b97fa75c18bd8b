#pragma once
// The memory figures of the debug line. Records are freed as soon as their last
// reference goes, so there is nothing to collect; the figure the debug lines
// show is the memory the process holds in RAM.
//
// The process's resident size in bytes, at most INT_MAX; 0 where the system
// does not tell it.
int GCMemAlloced();
void GCCollect();  // nothing to do
