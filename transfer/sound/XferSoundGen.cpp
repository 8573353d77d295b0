// Writes "xfer.wav", the sound played when a disc transfer has finished: a
// short rising two-note chime, 16-bit mono PCM at 22,050 Hz, so any player
// (QSoundEffect included) takes it.
//   usage: xfer_soundgen OUT.wav
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

constexpr int kRate = 22050;

void Put16(std::vector<char>& out, int v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char((v >> 8) & 0xFF));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutText(std::vector<char>& out, const char* s) {
  while (*s) out.push_back(*s++);
}

// One note: a sine with a quick attack and an exponential decay.
void AddNote(std::vector<std::int16_t>& samples, double hz, double seconds, double start) {
  const int first = int(start * kRate), count = int(seconds * kRate);
  if (int(samples.size()) < first + count) samples.resize(first + count, 0);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 6.0);
    const double v = samples[first + i] + 9000.0 * envelope * std::sin(2 * M_PI * hz * t);
    samples[first + i] = std::int16_t(std::clamp(v, -32767.0, 32767.0));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: xfer_soundgen OUT.wav\n";
    return 2;
  }
  std::vector<std::int16_t> samples;
  AddNote(samples, 880.0, 0.45, 0.0);    // A5
  AddNote(samples, 1318.5, 0.55, 0.12);  // E6

  std::vector<char> wav;
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  PutText(wav, "RIFF");
  Put32(wav, 36 + dataBytes);
  PutText(wav, "WAVE");
  PutText(wav, "fmt ");
  Put32(wav, 16);
  Put16(wav, 1);          // PCM
  Put16(wav, 1);          // mono
  Put32(wav, kRate);
  Put32(wav, kRate * 2);  // bytes a second
  Put16(wav, 2);          // bytes a frame
  Put16(wav, 16);         // bits a sample
  PutText(wav, "data");
  Put32(wav, dataBytes);
  for (std::int16_t s : samples) Put16(wav, s);

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(wav.data(), std::streamsize(wav.size()));
  if (!out.flush()) {
    std::cerr << "cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
