#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brelko::fuzz {

// A private folder for one fuzzing run, made on first use in the system's temporary folder and removed
// when the run ends; one left by a run that crashed is removed by the next run.
const std::string& scratchFolder();

// Writes the bytes to the file below the scratch folder, making its folders; returns the file's path.
std::string writeScratchFile(const std::string& relative, const std::uint8_t* data, std::size_t size);

} // namespace brelko::fuzz
