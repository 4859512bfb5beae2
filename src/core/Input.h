// The framework's input state: held keys, key presses not yet read and the typed
// character queue, filled from window events once per logic update. Every part of
// the game reads keys through these functions. The mouse lives in the game's one
// pointer object (ui/MousePointer.h), which the same events fill; the flushes that
// reach it are declared there.
#pragma once

extern int KeyHits[256];
extern int KeyDowns[256];
extern int CharQueue[256];
extern int CharQueueRead, CharQueueWrite;

// 1 when the key was pressed since it was last read (and clears it); codes outside 0-255 read 0.
int InputKeyHit(int key);
int InputKeyDown(int key);
// The next typed character, or 0 when none is waiting.
int InputGetChar();
// The lowest key code pressed exactly once since the last read, or -1; clears nothing.
int InputFirstKeyHit();
int InputAnyKeyHit();
// Presses of button 1-3 the polled table counted since the last call (then cleared);
// always 0 in event mode, where presses go to the pointer object itself.
int InputTakePolledMouseHits(int button);
// 1 when the polled table counted a press of any button (clears the counts); 0 in event mode.
int InputTakePolledAnyMouseHit();
void InputFlushKeys();
// Forgets the polled table's button presses (the pointer's own are its to clear).
void InputFlushPolledMouse();
// Forgets every key press, and in event mode what still waits in the window system;
// the pointer's flush (InputFlush) adds its buttons and position.
void InputDropPending();

// Polled mode, for the program's own wait loops outside the main loop: the functions
// above then read a separate table filled straight from the window system. The
// pointer does not follow the mouse meanwhile; the loop's end flushes it into place.
void InputPollingOn();
// Reads the window system now, from a loop outside the main loop (loading): in polled
// mode into the polled table, otherwise dropping everything but a request to end.
void InputPump();
// Back to event mode; pending events are dropped, except a request to end the program.
void InputPollingOff();

// Records one key press or release (modifiers also under their left/right code).
void InputRecordKey(int key, int sideKey, bool down);
void InputQueueChar(int ch);
