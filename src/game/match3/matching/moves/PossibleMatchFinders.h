#pragma once

#include "game/match3/matching/moves/PossibleMatch.h"

namespace quillmoor {

/// Recognises one kind of move on the active board.
class AbstractPossibleMatchFinder : public Object {
  ENGINE_TYPE(AbstractPossibleMatchFinder, Object)

 public:
  /// Appends the moves of the tile on one cell.
  virtual void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const = 0;

  /// Appends the moves of the whole board.
  void GetPossibleMatches(PossibleMatchList& list) const;
  bool IsThereFirstPossibleMatch() const;
  /// One of the moves of the first cell that has any.
  std::optional<PossibleMatch> FindFirstPossibleMatch() const;
  std::optional<PossibleMatch> FindOneRandomPossibleMatch() const;

  /// The cells that are no holes and hold a tile.
  static PieceList UsablePieces();

 private:
  PossibleMatchList MovesOfFirstPiece() const;
};

/// The base of the finders that try a coloured tile in each neighbouring cell.
class PossibleShapeMatchesFinder : public AbstractPossibleMatchFinder {
  ENGINE_TYPE(PossibleShapeMatchesFinder, AbstractPossibleMatchFinder)

 public:
  void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override;

 protected:
  class Surroundings;

  virtual std::array<FromToDirection, 4> Directions() const = 0;
  /// The directions from the target whose tiles would complete the shape; none when they do not.
  virtual std::vector<LinkType> Shape(const Surroundings& around) const = 0;
};

/// A line of three or more along exactly one axis.
class PossibleLinearMatchesFinder : public PossibleShapeMatchesFinder {
  ENGINE_TYPE(PossibleLinearMatchesFinder, PossibleShapeMatchesFinder)

 protected:
  std::array<FromToDirection, 4> Directions() const override;
  std::vector<LinkType> Shape(const Surroundings& around) const override;
};

/// Lines along both axes at once: an L, a T or a cross.
class PossibleHalfCrossMatchesFinder : public PossibleShapeMatchesFinder {
  ENGINE_TYPE(PossibleHalfCrossMatchesFinder, PossibleShapeMatchesFinder)

 protected:
  std::array<FromToDirection, 4> Directions() const override;
  std::vector<LinkType> Shape(const Surroundings& around) const override;
};

/// A square of four.
class PossibleSquareMatchesFinder : public PossibleShapeMatchesFinder {
  ENGINE_TYPE(PossibleSquareMatchesFinder, PossibleShapeMatchesFinder)

 protected:
  std::array<FromToDirection, 4> Directions() const override;
  std::vector<LinkType> Shape(const Surroundings& around) const override;
};

/// A colour bomb next to a tile it can be swapped with.
class PossibleColorBombWithNormalMatchesFinder : public AbstractPossibleMatchFinder {
  ENGINE_TYPE(PossibleColorBombWithNormalMatchesFinder, AbstractPossibleMatchFinder)

 public:
  void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override;
};

/// A power piece, used where it stands.
class PossibleTriggerMatchesFinder : public AbstractPossibleMatchFinder {
  ENGINE_TYPE(PossibleTriggerMatchesFinder, AbstractPossibleMatchFinder)

 public:
  void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override;
};

/// Two power pieces side by side.
class PossibleTriggerWithTriggerMatchesFinder : public AbstractPossibleMatchFinder {
  ENGINE_TYPE(PossibleTriggerWithTriggerMatchesFinder, AbstractPossibleMatchFinder)

 public:
  void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override;
};

}  // namespace quillmoor
