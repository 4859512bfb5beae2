#include "game/Board.h"

#include "game/BoardClock.h"
#include "game/BoardEffects.h"
#include "game/BoardHost.h"
#include "game/BoardSound.h"
#include "game/Cell.h"
#include "game/GameGrid.h"
#include "game/GemList.h"

std::shared_ptr<TGameGrid> Grid;
int LevelPack = 0;

TBoard::TBoard(TBoardSeams seams) : seams_(std::move(seams)) {}
TBoard::~TBoard() = default;

namespace {
// The seam the board was given, or else the one shared plain kind: the standard clock,
// silent effects and sound, a board alone with no host.
template <typename TSeam>
TSeam& Given(const std::shared_ptr<TSeam>& seam) {
  static TSeam plain;
  return seam ? *seam : plain;
}
}  // namespace

TBoardClock& TBoard::Clock() const { return Given(seams_.Clock); }

TBoardEffects& TBoard::Effects() const { return Given(seams_.Effects); }

TBoardSound& TBoard::Sound() const { return Given(seams_.Sound); }

TBoardHost& TBoard::Host() const { return Given(seams_.Host); }

TBoard& Board() {
  static TBoard none;
  return Grid ? Grid->Board() : none;
}

TCell* CellAt(int x, int y) {
  if (x < 0 || y < 0 || x >= MaxColumns || y >= MaxRows) return nullptr;
  return Board().Cells[x][y].get();
}

TCell* PlayableAt(int x, int y) {
  TCell* c = CellAt(x, y);
  return c && c->active ? c : nullptr;
}

int GridX(int column) { return (Grid ? Grid->sx : 0) + column * CellSize; }
int GridY(int row) { return (Grid ? Grid->sy : 0) + row * CellSize; }

int ColumnAt(float px) {
  // Integer division truncating toward zero: a pixel just left of the board still gives column 0.
  return int(px - float(Grid ? Grid->sx : 0)) / CellSize;
}

int RowAt(float py) {
  float top = float(Grid ? Grid->sy : 0);
  if (py < top) return -1;
  return int(py - top) / CellSize;
}
