#pragma once
// The fixed-choice dialog and its catalogue: each class function shows one fixed list under a
// title and returns the value the user took. A byte result is 255 when the user cancels, an
// Integer result -1; the text results are empty on cancel. A cancel never comes back as one of
// the values offered, except where a function names its default.

#include "config/TSysCfgTipos.h"
#include "ui_vcl/dialogs/TModal.h"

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

    static quint8 FreteConfigTipo();
    static quint8 FreteTipo();
    static quint8 MDFeFluxoNFe();
    static quint8 ModoLayoutMiniImpressora();
    static quint8 TipoCobranca();
    // The charge kind whose caption the chosen option holds; -1 on cancel.
    static int TipoCobrancaInt();
    static quint8 DigitacaoTipo();
    // The electronic fiscal-document model chosen: NF-e or NFC-e.
    static quint8 DocumentoFiscalEletronico();
    static quint8 BaseLegalDescEspecificacaoCalc();
    // Outside the destination rules only "built into own ICMS" applies, so that value comes back
    // whatever the user does.
    static quint8 BaseLegalDescEspecificacaoCalc(bool pBaseLegalDestino);
    static quint8 BaseLegalDescTipo();
    static quint8 ComodatoTipo();
    static quint8 ConfigPixMatera();
    static quint8 ConsignacaoTipo();
    // Issue (2) or pass on (3) a cheque; 255 on cancel (1 would read as a cheque received).
    static quint8 CtaPagarPgtoChequeTipo();
    static quint8 ProdutoTipo();
    static int ReceitaTipo();
    // The credit-note reason value (3, 4 or 6).
    static quint8 RTCCredito();
    static quint8 StatusCentroCusto();
    static quint8 StatusProduto();
    static quint8 ChavePIX();
    // "J" or "F"; empty on cancel, so a cancel is not taken for an individual.
    static QString CnpjCPFPinpad();
    static quint8 OperacaoFinalidade(const QString &pDescricaoAdicional);
    // One of the order kinds given, offered in the order given.
    static quint8 TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar);
    static quint8 TipoDeEndereco(bool pEntrega, bool pPrestacaoServico);
    static quint8 TipoDeEnderecoPDV(bool pCobranca);
    static quint8 TipoDeVendedor();
    static quint8 TipoFuncao();
    static quint8 TipoGeracaoNF();
    static quint8 TipoNotaBeneficiamento();
    static quint8 TipoProcessoVenda();
    static quint8 TipoRefeicaoBistro();
    static quint8 TipoTurno();
    static quint8 PedidoCalculoTipo();
    static int TipoImpressaoRomaneio();
    static quint8 OperacaoNotaFiscal();
    static quint8 TipoCadastroUnidade();
    static quint8 OSAbrirPrimeiroPedido();
    static quint8 OSSistemaAbrirPedido();
    static quint8 PedidoBaixa();
    static quint8 PedidoEntregaTipoData();
    static quint8 OperacaoDevolucao();
    static quint8 NFEGeraServico();
    static quint8 NFEmissaoTipo();
    static quint8 ProdutoExcluir();
    static quint8 NFEServicoEmissao();
    static quint8 NfInformacoesAdd();
    // The fiscal-document model of a purchase of services, from the models each record allows.
    static quint8 NFEAquisicaoServicos();
    static quint8 NFEAquisicaoServicosC500();
    static quint8 NFEAquisicaoServicosD100();
    static quint8 NFEAquisicaoServicosD500D700();
    static quint8 NFEAquisicaoServicosD500();
    static quint8 GNRETipo();
    static quint8 EntregaTipo();
    static quint8 EventoEntrega();
    static quint8 ImpClienteDuplicado();
    static quint8 ImpressaoBoletoTipo();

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
    // A list whose values are its positions, 255 on cancel.
    static quint8 EscolherSequencia(const QString &pTitulo, const QStringList &pTextos, int pLargura = 700);
    static QList<TOpcao> Modelos(const QList<TNotaFiscalModelo> &pModelos);

    void Dimensionar(int pWidth);
    void Numerar();

    QListWidget *FListBox;
    QStringList FItens;
};
