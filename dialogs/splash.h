#pragma once

#include <QDialog>

namespace brelko {

struct Program;

class TSplashForm : public QDialog {
    Q_OBJECT

public:
    explicit TSplashForm(Program& program);

private:
    void FormCreate();

    Program& program_;
};

} // namespace brelko
