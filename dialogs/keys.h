#pragma once

#include <QDialog>

namespace brelko {

struct Program;

class TKeysForm : public QDialog {
    Q_OBJECT

public:
    explicit TKeysForm(Program& program);

private:
    void FormCreate();

    Program& program_;
};

} // namespace brelko
