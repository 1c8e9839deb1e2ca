/*
 * Sorts by elimination: the first node whose matrix row holds no 1 is placed, then its row and
 * column are removed, which frees the nodes that waited for it. The node list and the matrix
 * shrink together, so that one index fits both.
 */
#include "game/startup/init/TopologicalSort.h"

namespace quillmoor {

namespace {

/// A 1 in column x of row y says that node y depends on node x.
Array2D<int> DependencyMatrix(const TopologicalSort::Nodes& nodes) {
  const int count = static_cast<int>(nodes.size());
  OrderedMap<std::string, int> positions;
  // If two nodes share a name, the later position wins.
  for (int i = 0; i < count; ++i) positions[nodes[i]->topologicalIdentifier()] = i;
  Array2D<int> matrix(count, count, 0);
  for (int row = 0; row < count; ++row) {
    for (const std::string& name : nodes[row]->topologicalDependencies()) {
      if (const int* column = positions.Find(name)) matrix.SetAt(*column, row, 1);
    }
  }
  return matrix;
}

}  // namespace

TopologicalSort::Nodes TopologicalSort::Sort(Nodes nodes) {
  Array2D<int> matrix = DependencyMatrix(nodes);
  Nodes sorted;
  while (!nodes.empty()) {
    // For A, B, C where A depends on C, B is taken first, then C, then A.
    const int next = FindNodeIndexWithNoDependencies(matrix);
    if (next < 0) throw std::logic_error("Dependencies are cyclic!");
    if (next >= static_cast<int>(nodes.size())) {
      throw std::logic_error("Internal error: Node index is exceeding the maximum amount!");
    }
    sorted.push_back(nodes[next]);
    nodes.erase(nodes.begin() + next);
    matrix.RemoveRow(next);
    matrix.RemoveColumn(next);
  }
  return sorted;
}

int TopologicalSort::FindNodeIndexWithNoDependencies(const Array2D<int>& matrix) {
  for (int row = 0; row < matrix.Height(); ++row) {
    int column = 0;
    while (column < matrix.Width() && matrix.GetAt(column, row) != 1) ++column;
    if (column == matrix.Width()) return row;
  }
  // Either the matrix is empty or each row still waits for another node; Sort asks only while
  // nodes remain, so there it means a cycle.
  return -1;
}

}  // namespace quillmoor
