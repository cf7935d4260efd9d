// render_command.h - `meshview --render GRAPH --out FILE [options]`: one
// graph of graph.dat drawn to a picture file without opening the terminal.
#pragma once

// 1 when the command line asks for a render.
int isRenderCommand(int argc, char **argv);
// Runs the render command; returns the exit status: 0 written, 1 graph.dat
// refused or the output not written, 2 a bad command line or no such graph.
int renderCommand(int argc, char **argv);
