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

/// Declares the finder `Name`, whose whole work is `FindPossibleMatches`; its file defines it and
/// describes the class.
#define QUILLMOOR_MATCH_FINDER(Name)                                                               \
  class Name : public AbstractPossibleMatchFinder {                                                \
    ENGINE_TYPE(Name, AbstractPossibleMatchFinder)                                                 \
                                                                                                   \
   public:                                                                                         \
    void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override; \
  };

/// The base of the finders that try a coloured tile in each neighbouring cell.
class PossibleShapeMatchesFinder : public AbstractPossibleMatchFinder {
  ENGINE_TYPE(PossibleShapeMatchesFinder, AbstractPossibleMatchFinder)

 public:
  void FindPossibleMatches(Ref<Match3BoardPiece> piece, PossibleMatchList& list) const override;

  /// While one lives, the shape finders that are given the same cell one after another work out
  /// once between them where its tile can go and the runs of its colour there. Only for a search
  /// in which the board does not change.
  class SharedLook {
   public:
    SharedLook();
    ~SharedLook();
    SharedLook(const SharedLook&) = delete;
    SharedLook& operator=(const SharedLook&) = delete;

    struct Seen;

   private:
    friend class PossibleShapeMatchesFinder;
    std::unique_ptr<Seen> _seen;
    SharedLook* _outer;
  };

 protected:
  class Surroundings;

  virtual std::array<FromToDirection, 4> Directions() const = 0;
  /// The directions from the target whose tiles would complete the shape; none when they do not.
  virtual std::vector<LinkType> Shape(const Surroundings& around) const = 0;
};

/// Declares the finder `Name` of one shape, which says only its directions and its shape; its file
/// defines the two and describes the class.
#define QUILLMOOR_SHAPE_MATCHES_FINDER(Name)                                \
  class Name : public PossibleShapeMatchesFinder {                          \
    ENGINE_TYPE(Name, PossibleShapeMatchesFinder)                           \
                                                                            \
   protected:                                                               \
    std::array<FromToDirection, 4> Directions() const override;             \
    std::vector<LinkType> Shape(const Surroundings& around) const override; \
  };

/// A line of three or more along exactly one axis.
QUILLMOOR_SHAPE_MATCHES_FINDER(PossibleLinearMatchesFinder)

/// Lines along both axes at once: an L, a T or a cross.
QUILLMOOR_SHAPE_MATCHES_FINDER(PossibleHalfCrossMatchesFinder)

/// A square of four.
QUILLMOOR_SHAPE_MATCHES_FINDER(PossibleSquareMatchesFinder)

/// A colour bomb next to a tile it can be swapped with.
QUILLMOOR_MATCH_FINDER(PossibleColorBombWithNormalMatchesFinder)

/// A power piece, used where it stands.
QUILLMOOR_MATCH_FINDER(PossibleTriggerMatchesFinder)

/// Two power pieces side by side.
QUILLMOOR_MATCH_FINDER(PossibleTriggerWithTriggerMatchesFinder)

}  // namespace quillmoor
