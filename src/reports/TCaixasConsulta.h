#pragma once
// The lookup boxes of a screen: a button edit for a key with a description label beside it.
// Only digits reach the edit, typed or pasted; the button or F5 opens the box's lookup dialog
// and writes the key chosen (a cancelled dialog leaves the box as it was), moving on when the
// box had the focus; leaving the box shows the description of the key, or empties box and
// label when the key names no row.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class TPNButtonEdit;
class TPNForm;
class TPNLabel;

class TCaixasConsulta : public QObject {
    Q_OBJECT

public:
    // The description of a key: pCampo of the pTabela row whose pChave equals it, under
    // pCondicao (all written by the program). Without Cache the row is read each time, for
    // names that other screens change while this one is open.
    struct TDescricao {
        QString Tabela;
        QString Chave = QStringLiteral("ID");
        QString Campo;
        QString Condicao;
        bool Cache = true;
    };

    explicit TCaixasConsulta(TPNForm *pTela);

    // The key typed in a lookup box, 0 when it is empty or no whole number above 0.
    static int Chave(const TPNButtonEdit *pEdit);

    // pPesquisar opens the box's dialog and answers the key chosen (0 for none).
    void Registrar(
        TPNButtonEdit *pEdit, TPNLabel *pRotulo, std::function<int()> pPesquisar, TDescricao pDescricao);
    // What a registered box's key names from now on.
    void DefinirDescricao(TPNButtonEdit *pEdit, TDescricao pDescricao);
    // The box's dialog, when the box is registered and enabled.
    void Pesquisar(TPNButtonEdit *pEdit);
    // The description of the key typed in a registered box, or box and label emptied.
    void MostrarDescricao(TPNButtonEdit *pEdit);
    // Empties every box and its label.
    void Limpar();
    // For a registered box: its description's condition as the screen stands when it is shown,
    // in place of the one registered, and a step run each time the box has shown its
    // description or been emptied.
    void DefinirCondicao(TPNButtonEdit *pEdit, std::function<QString()> pCondicao);
    void AoMostrar(TPNButtonEdit *pEdit, std::function<void()> pPasso);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TCaixa {
        TPNButtonEdit *Edit = nullptr;
        TPNLabel *Rotulo = nullptr;
        std::function<int()> Pesquisar;
        TDescricao Descricao;
        std::function<QString()> Condicao;
        std::function<void()> AposMostrar;
    };
    const TCaixa *Caixa(const QObject *pEdit) const;
    TCaixa &CaixaRegistrada(const QObject *pEdit);

    TPNForm *FTela;
    QList<TCaixa> FCaixas;
};
