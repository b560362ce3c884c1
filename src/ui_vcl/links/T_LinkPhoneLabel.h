#pragma once
// Small field icons: the telephone pick beside a masked telephone edit, the copy icon of a
// caption, and the resize hook that keeps every link icon beside its control.
//
// The telephone pick lists the synchronised contacts of the logged-in user only. Linking the
// account, synchronising and the lookup dialog belong to the integrations and lookup areas,
// which install them as the contacts source.

#include "widgets/TPNControles.h"

#include <QPointer>

#include <functional>

// The lookup of the telephone pick, as the lookup dialog needs it.
struct TConsultaContatos {
    QString Caption;
    QString SQLSelect;
    QString SQLFiltro;
    QString SQLOrdem;
    QString FieldResult;
};

struct TFonteContatos {
    // Links or authenticates the user's account and synchronises it; false stops the pick.
    std::function<bool(int pUsuario)> Sincronizar;
    // Shows the lookup; the chosen FieldResult value, empty when nothing was chosen.
    std::function<QString(const TConsultaContatos &pConsulta)> Escolher;
};

class T_LinkPhoneLabel : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkPhoneLabel(QWidget *AOwner = nullptr);

    QWidget *ParentEdit() const { return FParentEdit; }
    void SetParentEdit(QWidget *pEdit);
    void Executar();

    static void InstalarFonteContatos(TFonteContatos pFonte);
    // The user's telephones (TIPO 1) among the synchronised contacts.
    static TConsultaContatos ConsultaContatos(int pUsuario);
    // Fewer than 10 digits get the configured company's area code in front; raises
    // "Telefone sem DDD." when there is none.
    static QString ComDDD(const QString &pNumero);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void Escrever(const QString &pNumero);

    QPointer<QWidget> FParentEdit;
};

class T_LinkCopiaIcon : public TPNLabel {
    Q_OBJECT
public:
    explicit T_LinkCopiaIcon(QWidget *AOwner = nullptr);

    QPointer<QLabel> OwnerLabel;
    void Copiar();
};

// Puts every link icon of the screen back beside its control on each resize, after the
// screen's own resize handling.
class TFormResizeHook : public QObject {
    Q_OBJECT
public:
    static TFormResizeHook *CreateFor(QWidget *pForm);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    explicit TFormResizeHook(QWidget *pForm);
    QPointer<QWidget> FForm;
};

class TResizeHook {
public:
    static void Inject(QWidget *pForm);
};

// Places every record link of the screen beside its caption again.
void FixAllIconPosition(QWidget *pForm);
