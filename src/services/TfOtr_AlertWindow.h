#pragma once
// The detail window of an alert: its title and message, or the image a notice carries, written
// and checked by TAlertaImagem; a double click opens that file, as that image, with the
// desktop's viewer.

#include "widgets/TPNForm.h"

#include <QString>

class TPNButton;
class TPNImage;
class TPNLabel;
class TPNScrollBox;

class TfOtr_AlertWindow : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_AlertWindow(QWidget *pParent = nullptr);
    ~TfOtr_AlertWindow() override;

    TPNLabel *Lbl_Titulo = nullptr;
    TPNLabel *Lbl_Mensagem = nullptr;
    TPNImage *Img_Imagem = nullptr;
    TPNScrollBox *ScrollBox = nullptr;
    TPNButton *Btn_Fechar = nullptr;

    QString Arquivo() const { return FFile; }
    void CarregarImagem(const QString &pImagem64);

    // The private folder the images are written to.
    static QString PastaImagens();

private:
    void Btn_FecharClick();
    void AbrirImagem();

    QString FFile;
    QString FExtensao;
};

class T_AlertWindow {
public:
    T_AlertWindow() = delete;
    // An empty title or message shows the type's own.
    static TfOtr_AlertWindow *Execute(int pTipo, const QString &pTitulo, const QString &pMensagem);
    // pImagem64: "data:image/<ext>;base64,<data>" or bare Base64.
    static TfOtr_AlertWindow *ExecuteImagem(int pTipo, const QString &pTitulo, const QString &pImagem64);
    // The windows shown so far and still alive, oldest first.
    static QList<TfOtr_AlertWindow *> Janelas();
};
