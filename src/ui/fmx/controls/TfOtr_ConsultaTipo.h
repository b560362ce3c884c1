#pragma once
// The fixed-choice dialog and its catalogue: each class function shows one fixed list under a
// title and returns the value the user took. A byte result is 255 when the user cancels; the
// text results are empty on cancel. A cancel never comes back as one of the list's values.

#include "ui/vcl/dialogs/TModal.h"

#include <QList>
#include <QStringList>

class QListWidget;

// What a key does in a fixed-choice list; both dialogs answer keys alike.
struct TConsultaTipoTecla {
    enum TAcao : quint8 {
        Nenhuma, // the key goes on
        Engolir, // the key is used up and nothing changes
        Selecionar, // select Indice and use the key up
        Confirmar, // close with OK
        Cancelar, // close with Cancel
        Escolher // select Indice and close with OK
    };
    TAcao Acao = Nenhuma;
    int Indice = -1;

    // pAtual is the selected position, pQuantidade the item count; the arrows move only in
    // touch mode, the keypad digits choose only in lists of up to nine items.
    static TConsultaTipoTecla De(quint16 Key, Qt::KeyboardModifiers Shift, int pAtual, int pQuantidade);
};

class TfOtr_ConsultaTipo : public TModal {
    Q_OBJECT
public:
    static constexpr quint8 kCancelado = 255;

    explicit TfOtr_ConsultaTipo(QWidget *pOwner = nullptr);

    QListWidget *ListBox_Principal() const { return FListBox; }
    void AddItem(const QString &pTexto);
    // Shows the dialog with a list area pWidth pixels wide; the 0-based position chosen, or -1
    // when the user cancelled. In the new touch look the full-screen twin answers instead.
    int Execute(int pWidth);
    // Whether the full-screen twin answers: the new touch look with the current company's new
    // touch point-of-sale layout.
    static bool UsaDialogoFMX();
    // The twin with this dialog's caption and plain item texts, 540 wide.
    int ExecuteFMX();

    void ListBox_PrincipalKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void ListBox_PrincipalClick();
    void ListBox_PrincipalDblClick();

    // The catalogue: the lists this program offers.
    static quint8 FinalizacaoDeSuporte(bool pPrimeiroAtendimento);
    static quint8 FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna);
    static quint8 TarefaTipo();
    static quint8 DepartamentoCargo();
    // The budget request's status: 1 to 4; 0 (still being typed, never offered) on cancel.
    static quint8 RequisicaoOrcamento();
    static quint8 RequisicaoTesteErro();
    static quint8 ChamadoConclusao(bool pChamadoSugestao);
    static QString UFSigla();
    static quint8 OperacaoFinanceira();
    static quint8 TipoPagamento();
    static quint8 GrauRepasseSuporte(quint8 GrauMaximo);

private:
    struct TOpcao {
        int Valor;
        QString Texto;
    };
    // The value of the option chosen; pCancelado when none was.
    static int EscolherValor(
        const QString &pTitulo, const QList<TOpcao> &pOpcoes, int pCancelado, int pLargura = 700);
    static int Escolher(const QString &pTitulo, const QStringList &pItens, int pLargura);
    static QList<TOpcao> Sequencia(const QStringList &pTextos, int pPrimeiroValor = 0);

    void Dimensionar(int pWidth);
    void Numerar();

    QListWidget *FListBox;
    QStringList FItens;
};
