#pragma once
// The start-up check of the assets directory: when it is missing or empty, every picture the game asks
// for becomes a placeholder, each with a line of its own. One line first says why, naming the
// directory and the setting that points elsewhere. Hosts call it once, before the game loads.
//
//   stage::reportMissingAssets();

namespace stage {

// Logs the line and returns true when the assets directory is missing or empty.
bool reportMissingAssets();

}  // namespace stage
