// Cinevue's one window: the film, its controls, the line Sublira asks for
// and the answer it sends back.
#pragma once

// Runs the window until the user closes it or the answer has been sent.
void runPlayerWindow();
