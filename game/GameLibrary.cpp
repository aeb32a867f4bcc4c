// Anchor of the game library: the game's code lives in the folders beside this file.
namespace velk {
const char* gameLibraryName() { return "velkgame"; }
}  // namespace velk
