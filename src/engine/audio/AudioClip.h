#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Names a sound file and knows how long it is. The samples are the audio device's business.
struct AudioClip {
    /// assets/audio/<name>.wav. Throws when that is missing or no WAV file.
    static AudioClip Load(std::string name);

    std::string name;
    /// In seconds.
    float length = 0;
    /// Empty for a clip of silence.
    std::filesystem::path file;
};

}  // namespace engine
