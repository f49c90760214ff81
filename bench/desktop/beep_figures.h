#pragma once
// What a beep costs on this machine's audio, through the game's own tone
// device: opening the device, the time until its audio thread takes the
// first of the tone, and closing it again, once for each of a number of
// beeps far enough apart that the device is closed between them.

#include <string>
#include <vector>

namespace pompel::bench {

struct BeepFigures {
    std::string driver;  // SDL's audio driver; empty when there is no audio
    std::vector<double> open_ms;
    std::vector<double> first_sound_ms;  // from the beep to the first of the tone taken
    std::vector<double> close_ms;
};

BeepFigures measure_beeps(int beeps);
void print_beep_figures(const BeepFigures& f);

}  // namespace pompel::bench
