#pragma once
// The full-screen notice, error and exception window of the FMX interface in the dashboard
// style: a round icon in the accent colour, title and subtitle, the message in a scroll view,
// "Confirmar", the automatic correction when the message has one, and a link that copies the
// message.

#include "access/TDialogoFMX.h"
#include "access/T_ExceptionCorrecaoAut.h"
#include "core/TColorTypes.h"

#include <exception>

class TPNButton;
class TPNLabel;
class TPNScrollBox;

class Tf_ExceptionDashboard2FMX : public TDialogoFMX {
    Q_OBJECT
public:
    static constexpr TAlphaColor kCorAviso = 0xFF2F80ED;
    static constexpr TAlphaColor kCorErro = 0xFFFF5555;
    static constexpr TAlphaColor kCorValidacao = 0xFFFF9901;
    static constexpr TAlphaColor kCorNaoIdentificada = 0xFFC0C0C0;
    static constexpr int kAlturaMaximaRolagem = 400;

    explicit Tf_ExceptionDashboard2FMX(QWidget *AOwner = nullptr);
    // Frees the window made last time and makes a new one.
    static Tf_ExceptionDashboard2FMX &GetInstance();

    void SetAviso(const QString &AAviso, const QString &ATitulo);
    void SetError(const QString &AErro, const QString &ATitulo);
    void SetException(const std::exception &AException);

    TAlphaColor CorDestaque() const { return FCorDestaque; }
    void SetCorDestaque(TAlphaColor pCor);

    QString Titulo() const;
    QString Subtitulo() const;
    QString Mensagem() const { return FMensagem; }
    QChar Glifo() const;
    // Title, CR LF, message and, when there is one, CR LF and the subtitle.
    QString TextoCopia() const;
    void Copiar();

    // Height of the message for pTexto; the scroll view stops at 400.
    static int AlturaMensagem(const QString &pTexto);

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Preencher(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);
    void SetGlifo(char16_t pCodigo);

    TPNLabel *FTxtVw_Icone;
    TPNLabel *FTxtVw_Titulo;
    TPNLabel *FTxtVw_SubTitulo;
    TPNScrollBox *FVertScrollView1;
    TPNLabel *FTxtVw_Mensagem;
    TPNButton *FBtn_CorrecaoAut;
    TPNButton *FBtn_Fechar;
    TPNLabel *FTxtVw_Copiar;
    TAlphaColor FCorDestaque = kCorAviso;
    TTpException FTipoException = TTpException::TTpExcpt_Generator;
    nlohmann::ordered_json FMetaData;
    QString FMensagem;
};
