#pragma once
// Call stacks of error reports: taken cheaply where the report starts (return addresses only)
// and resolved later on a background thread into source file, function and line through
// libdw. Lines are 0 where the program carries no line tables.

#include <QList>
#include <QString>

#include <vector>

struct TStackItem {
    QString ClassName; // source file of the frame (its module when unknown)
    QString FunctionName;
    int Line = 0;
};

// Outermost call first, the frame that reported last.
using TStackList = QList<TStackItem>;

class TPilhaChamadas {
public:
    // The caller's stack, without this call's own frame.
    static std::vector<void *> Capturar();
    static TStackList Resolver(const std::vector<void *> &pEnderecos);
};
