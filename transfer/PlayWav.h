#pragma once

#include <QString>

#include <functional>

namespace ModHard {

// Plays the sound file of that name in the resources folder once, without
// waiting for it to end. Silent when the folder or the file is missing, when
// the system has no audio output, or when the file is no sound it can play.
void PlayWAV(const QString& name);

// Tests hear what would be played: the player gets the sound file's path.
// An empty function goes back to the system's audio output.
void SetSoundPlayer(std::function<void(const QString& path)> player);

}  // namespace ModHard
