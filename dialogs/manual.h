#pragma once

#include "display/picture.h"
#include "display/window_frame.h"

#include <QDialog>

namespace brelko {

struct Program;

class TManualForm : public QDialog, public ManualFrame {
    Q_OBJECT

public:
    explicit TManualForm(Program& program);

    int clientWidth() const override;
    int clientHeight() const override;
    void setClientWidth(int width) override;
    void setClientHeight(int height) override;
    void placePageDisplay(int left, int top, int width, int height) override;
    void setPage(int n, PictureRef picture, int width, int height) override;

private:
    void FormCreate();

    Program& program_;
};

} // namespace brelko
