#pragma once

#include <string>

namespace quillmoor {

/// Watches a level that the automatic player plays, and turns invalid for good on seeing its fault.
class ISoakTest {
 public:
  virtual ~ISoakTest() = default;

  virtual void Setup() = 0;
  virtual void TearDown() = 0;
  virtual bool IsValid() const = 0;
  virtual std::string GetFailedDescription() const = 0;
  virtual void Update(float deltaTime) = 0;
};

}  // namespace quillmoor
