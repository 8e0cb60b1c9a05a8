#pragma once

#include <QDialog>

namespace brelko {

struct Program;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(Program& program);

private:
    void FormCreate();

    Program& program_;
};

} // namespace brelko
