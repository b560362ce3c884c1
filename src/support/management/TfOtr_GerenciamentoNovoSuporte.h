#pragma once
// The supervisor's screen of the support desk ("Gerenciamento de Suporte", "Suporte" >
// "Gerencial" > "Gerenciamento"): per support department and grade the waiting tickets, the
// tickets in attendance and the paused ones, with the actions on a waiting or paused ticket,
// and on "Acompanhamento" the support figures and charts of a period. Lists are read when a
// department or grade tab changes, on "Atualizar Info." and after each action; there is no
// timer. The menu's right opens the screen; every action in it is then open.

#include "core/Rtl_DateTime.h"
#include "widgets/TPNForm.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStyleOptionViewItem>

class QBarSeries;
class QLineSeries;
class QMenu;
class QTabBar;
class TOtr_GerenciamentoNovoSuporteAcompanhamento;
class TOtr_GerenciamentoNovoSuporteDepartamentos;
class TOtr_GerenciamentoNovoSuporteListaEmAtendimento;
class TOtr_GerenciamentoNovoSuporteListaEspera;
class TOtr_GerenciamentoNovoSuporteListaPausado;
class TPNButton;
class TPNGrid;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;
class Variant;

class QChartView;

namespace TPN_Layout {
class TItem;
}

enum class TPeriodo : quint8 { TDiaAtual, TDiaAnterior, TSemana, TMes };

struct TDatas {
    TDateTime DataIni = 0;
    TDateTime DataFin = 0;
};

class TfOtr_GerenciamentoNovoSuporte : public TPNForm {
    Q_OBJECT

public:
    static constexpr int kGraus = 6;
    static constexpr int kTagsNoGrafico = 10;

    explicit TfOtr_GerenciamentoNovoSuporte(QWidget *pParent = nullptr);
    ~TfOtr_GerenciamentoNovoSuporte() override;

    // The period tabs' dates and captions seen from pHoje; the previous day skips Sunday.
    static QMap<TPeriodo, TDatas> DatasDosPeriodos(TDate pHoje);
    static QString LegendaDoPeriodo(TPeriodo pPeriodo, const TDatas &pDatas);
    // The waiting grid's background: by opening hours in the start column, else preferential
    // first, then passed on from another department.
    static QColor CorListaEspera(
        bool pColunaInicio, bool pHoraFuncionamento, double pBonificacao, bool pRepassado);
    // The in-attendance grid's background: over a limit of minutes that is set and not 0.
    static QColor CorEmAtendimento(const Variant &pLimite, qint64 pMinutos);
    // A tab bar of the screen, vertical for grades and periods.
    static QTabBar *CriarAbas(QTabBar *&pAbas, const QString &pNome, bool pVertical);

    TPNPageControl *PgCtrl_InformacoesGerais = nullptr;
    TPNTabSheet *TbSht_ListaEspera = nullptr;
    TPNTabSheet *TbSht_SuporteAtendimento = nullptr;
    TPNTabSheet *TbSht_SuportePausado = nullptr;
    TPNTabSheet *TbSht_Acompanhamento = nullptr;

    QTabBar *TbCtrl_Departamento = nullptr;
    QTabBar *TbCtrl_DepartamentoGrau = nullptr;
    QTabBar *TbCtrl_DepartamentoAtendimento = nullptr;
    QTabBar *TbCtrl_DepartamentoGrauAtendimento = nullptr;
    QTabBar *TbCtrl_DepartamentoPausado = nullptr;
    QTabBar *TbCtrl_DepartamentoGrauPausado = nullptr;
    TPNGrid *DBGrd_ListaemEspera = nullptr;
    TPNGrid *DBGrd_ListaemAtendimento = nullptr;
    TPNGrid *DBGrd_ListaemPausado = nullptr;
    TPNButton *Btn_AtualizarListaEspera = nullptr;
    TPNButton *Btn_AtualizarSuporteAtendimento = nullptr;
    TPNButton *Btn_AtualizarSuportePausado = nullptr;
    TPNLabel *Lbl_QuantidadeEspera = nullptr;
    TPNLabel *Lbl_QuantidadeAtendimento = nullptr;
    TPNLabel *Lbl_QuantidadePausado = nullptr;
    TPNLabel *Lbl_TempoMedio = nullptr;
    QMenu *PopMen_ListaEspera = nullptr;
    QMenu *PopMen_Pausado = nullptr;

    // "Acompanhamento".
    QTabBar *TbCtrl_DepartamentoAcompanhamento = nullptr;
    QTabBar *TbCtrl_AcompanhamentoPeriodo = nullptr;
    TPNButton *Btn_AcompanhamentoAtualiza = nullptr;
    TPNPageControl *PgCtrl_Acompanhamento = nullptr;
    TPNTabSheet *TbSht_AnaliseEstatisticas = nullptr;
    TPNTabSheet *TbSht_AnaliseGraficas = nullptr;
    TPNLabel *Lbl_TotalSuporte = nullptr;
    QChartView *TDBCrt_AnaliseAtendimentos = nullptr;
    QChartView *DBChrt_IncidenciaTag = nullptr;
    // "Total" and "Grau 1" to "Grau 6".
    QList<QLineSeries *> SeriesAtendimentos;
    QBarSeries *SerieIncidenciaTag = nullptr;

    TOtr_GerenciamentoNovoSuporteListaEspera *ListaEspera() const { return FListaEsperaGerenciamento; }
    TOtr_GerenciamentoNovoSuporteAcompanhamento *Acompanhamento() const { return FAcompanhamento; }
    // The value label pNome of "Acompanhamento".
    TPNLabel *Rotulo(const QString &pNome) const;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    struct TAbaLista;

    void Montar();
    TPN_Layout::TItem MontarAcompanhamento();
    void MontarGraficos();
    void LigarAcompanhamento();
    void Ligar();
    void LigarAbaLista(TAbaLista &pAba);
    void LigarMenus();
    void PreencherDepartamentos(TAbaLista &pAba);
    void DepartamentoChange(TAbaLista &pAba);
    void GrauChange(TAbaLista &pAba);
    void ShowListaEspera(int pTag);
    void MenuPausadoClick(int pTag);
    void AbrirHistorico(TAbaLista &pAba, bool pFinalizar);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void LocalizarCliente();
    TAbaLista *AbaAtiva();
    void PintarEspera(QStyleOptionViewItem &Option, const QModelIndex &Index);
    void PintarEmAtendimento(QStyleOptionViewItem &Option, const QModelIndex &Index);

    // "Acompanhamento" (TfOtr_GerenciamentoNovoSuporte_Acompanhamento.cpp).
    void PgCtrl_InformacoesGeraisChange();
    void TbCtrl_DepartamentoAcompanhamentoChange();
    void TbCtrl_AcompanhamentoPeriodoChange();
    void MostrarFiguras();
    void LerGraficos(int pDepartamento, const TDatas &pDatas);

    TOtr_GerenciamentoNovoSuporteListaEspera *FListaEsperaGerenciamento = nullptr;
    TOtr_GerenciamentoNovoSuporteListaEmAtendimento *FListaAtendimentoGerenciamento = nullptr;
    TOtr_GerenciamentoNovoSuporteListaPausado *FListaPausadoGerenciamento = nullptr;
    TOtr_GerenciamentoNovoSuporteAcompanhamento *FAcompanhamento = nullptr;
    std::unique_ptr<TAbaLista> FAbaEspera;
    std::unique_ptr<TAbaLista> FAbaAtendimento;
    std::unique_ptr<TAbaLista> FAbaPausado;
    bool FAcompanhamentoCarregado = false;
    QList<int> FTabAcompanhamentoDepartamentoID;
    QMap<TPeriodo, TDatas> FTabAcompanhamentoDias;
};

// The screen the main menu opens and reuses.
extern QPointer<TfOtr_GerenciamentoNovoSuporte> fOtr_GerenciamentoNovoSuporte;
