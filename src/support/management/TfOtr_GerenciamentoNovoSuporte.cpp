#include "support/management/TfOtr_GerenciamentoNovoSuporte.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "support/history/TDadosSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/management/TCns_NovoSuporteAndamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteLista.h"
#include "support/setup/TCad_SuporteDepartamento.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"

#include <QMenu>
#include <QTabBar>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

QPointer<TfOtr_GerenciamentoNovoSuporte> fOtr_GerenciamentoNovoSuporte;

namespace {

const QColor kPreferencial(192, 220, 192);
const QColor kNormal(Qt::white);
const QColor kRepassado(255, 255, 128);
const QColor kHoraFuncionamentoSim(255, 159, 159);
const QColor kHoraFuncionamentoNao(166, 202, 240);
const QColor kLimiteAtingido(255, 149, 149);

// The lists' titles stand centred over their columns, and so do the codes and dates below them.
constexpr int kCentro = 2;

QList<TPNGridColuna> TitulosCentrados(QList<TPNGridColuna> pColunas)
{
    for (TPNGridColuna &coluna : pColunas)
        coluna.AlinhamentoTitulo = kCentro;
    return pColunas;
}

} // namespace

QTabBar *TfOtr_GerenciamentoNovoSuporte::CriarAbas(QTabBar *&pAbas, const QString &pNome, bool pVertical)
{
    Kit(pAbas, pNome);
    pAbas->setExpanding(false);
    if (pVertical)
        pAbas->setShape(QTabBar::RoundedWest);
    return pAbas;
}

namespace {

TItem Legenda(const QString &pTexto, const QColor &pCor)
{
    return Linha { QuadradoDeLegenda(u"Shp_Legenda"_s + pTexto, pCor), TItem(pTexto) };
}

// The value of column pCampo in row pLinha of the grid's list.
Variant ValorDaLinha(const TPNGrid *pGrade, int pLinha, const QString &pCampo)
{
    const TPNGridDataLink *ligacao = TPNGridDataLink::De(pGrade);
    TDataSet *linhas = ligacao ? ligacao->DataSource()->DataSet() : nullptr;
    if (!linhas || !linhas->Active() || pLinha >= linhas->RecordCount())
        return Variant::Null();
    return linhas->ValueAt(pLinha, linhas->FieldByName(pCampo).Index());
}

bool TemLinhas(const TDataSet *pLinhas)
{
    return pLinhas && pLinhas->Active() && !pLinhas->IsEmpty();
}

} // namespace

// One of the three list tabs: its tab bars, grid and count, the department and grade of each
// tab, and how its list is read.
struct TfOtr_GerenciamentoNovoSuporte::TAbaLista {
    TOtr_GerenciamentoNovoSuporteDepartamentos *Componente = nullptr;
    std::function<void(int pGrau)> Consultar;
    std::function<TDataSet *()> Linhas;
    QTabBar *Departamentos = nullptr;
    QTabBar *Graus = nullptr;
    TPNGrid *Grade = nullptr;
    TPNLabel *Quantidade = nullptr;
    TPNButton *Atualizar = nullptr;
    QList<int> DepartamentoIDs;
    QList<int> GrauIDs;
};

TfOtr_GerenciamentoNovoSuporte::TfOtr_GerenciamentoNovoSuporte(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_GerenciamentoNovoSuporte"_s);
    SetCaption(u"Gerenciamento de Suporte"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FAcompanhamentoCarregado = false;
    FListaEsperaGerenciamento = new TOtr_GerenciamentoNovoSuporteListaEspera(this);
    FListaAtendimentoGerenciamento = new TOtr_GerenciamentoNovoSuporteListaEmAtendimento(this);
    FListaPausadoGerenciamento = new TOtr_GerenciamentoNovoSuporteListaPausado(this);
    FAcompanhamento = new TOtr_GerenciamentoNovoSuporteAcompanhamento(this);
    FAbaEspera = std::make_unique<TAbaLista>();
    FAbaAtendimento = std::make_unique<TAbaLista>();
    FAbaPausado = std::make_unique<TAbaLista>();
    Montar();
    MontarGraficos();
    Ligar();
    LigarAcompanhamento();
    TPN_Interface::SetupInterface(this);
    PgCtrl_InformacoesGerais->setCurrentWidget(TbSht_ListaEspera);
    for (TAbaLista *aba : { FAbaEspera.get(), FAbaAtendimento.get(), FAbaPausado.get() })
        PreencherDepartamentos(*aba);
}

TfOtr_GerenciamentoNovoSuporte::~TfOtr_GerenciamentoNovoSuporte() = default;

QColor TfOtr_GerenciamentoNovoSuporte::CorListaEspera(
    bool pColunaInicio, bool pHoraFuncionamento, double pBonificacao, bool pRepassado)
{
    if (pColunaInicio)
        return pHoraFuncionamento ? kHoraFuncionamentoSim : kHoraFuncionamentoNao;
    if (pBonificacao > 0)
        return kPreferencial;
    return pRepassado ? kRepassado : kNormal;
}

QColor TfOtr_GerenciamentoNovoSuporte::CorEmAtendimento(const Variant &pLimite, qint64 pMinutos)
{
    if (pLimite.IsNullOrEmpty() || pLimite.AsInteger() == 0)
        return kNormal;
    return pMinutos > pLimite.AsInteger() ? kLimiteAtingido : kNormal;
}

// ---- building ---------------------------------------------------------------------------------

namespace {

struct TPartesAba {
    QTabBar *&Departamentos;
    QTabBar *&Graus;
    TPNGrid *&Grade;
    TPNButton *&Atualizar;
    TPNLabel *&Quantidade;
};

TItem AbaLista(TPartesAba pPartes, const QString &pSufixo, const QString &pBotao, std::vector<TItem> pRodape)
{
    std::vector<TItem> rodape { TItem(u"Quantidade:"_s),
        Kit(pPartes.Quantidade, u"Lbl_Quantidade"_s + pSufixo).Texto(u"0"_s) };
    for (TItem &item : pRodape)
        rodape.push_back(std::move(item));
    rodape.push_back(Estica());
    return Coluna {
        Kit<TPNPanel>(u"Pnl_Topo"_s + pSufixo)
            .Conteudo(Linha { TItem(u"[F5] - Para localizar o cliente"_s), Estica(),
                Kit(pPartes.Atualizar, pBotao).Texto(u"Atualizar Info."_s) }),
        TItem(TfOtr_GerenciamentoNovoSuporte::CriarAbas(
            pPartes.Departamentos, u"TbCtrl_Departamento"_s + pSufixo, false)),
        Linha { TItem(TfOtr_GerenciamentoNovoSuporte::CriarAbas(
                          pPartes.Graus, u"TbCtrl_DepartamentoGrau"_s + pSufixo, true))
                    .Alinhar(Qt::AlignTop),
            Kit(pPartes.Grade, u"DBGrd_Listaem"_s + (pSufixo.isEmpty() ? u"Espera"_s : pSufixo))
                .Com(TPNGrid::SomenteLeitura)
                .Fator(1) }
            .Fator(1),
        Linha(std::move(rodape)),
    };
}

} // namespace

void TfOtr_GerenciamentoNovoSuporte::Montar()
{
    TItem espera = AbaLista({ TbCtrl_Departamento, TbCtrl_DepartamentoGrau, DBGrd_ListaemEspera,
                                Btn_AtualizarListaEspera, Lbl_QuantidadeEspera },
        QString(), u"Btn_AtualizarListaEspera"_s,
        { Estica(), Legenda(u"Preferencial"_s, kPreferencial), Legenda(u"Normal"_s, kNormal),
            Legenda(u"Repassado"_s, kRepassado), TItem(u"Possui horário de funcionamento"_s),
            Legenda(u"Sim"_s, kHoraFuncionamentoSim), Legenda(u"Não"_s, kHoraFuncionamentoNao),
            TItem(u"Tempo Médio para ser Atendido:"_s),
            Kit(Lbl_TempoMedio, u"Lbl_TempoMedio"_s).Texto(u"00:00:00"_s) });
    TItem atendimento = AbaLista(
        { TbCtrl_DepartamentoAtendimento, TbCtrl_DepartamentoGrauAtendimento, DBGrd_ListaemAtendimento,
            Btn_AtualizarSuporteAtendimento, Lbl_QuantidadeAtendimento },
        u"Atendimento"_s, u"Btn_AtualizarSuporteAtendimento"_s,
        { Estica(), Legenda(u"Em Atendimento"_s, kNormal), Legenda(u"Limite Atingido"_s, kLimiteAtingido) });
    TItem pausado = AbaLista({ TbCtrl_DepartamentoPausado, TbCtrl_DepartamentoGrauPausado,
                                 DBGrd_ListaemPausado, Btn_AtualizarSuportePausado, Lbl_QuantidadePausado },
        u"Pausado"_s, u"Btn_AtualizarSuportePausado"_s, {});
    TItem acompanhamento = MontarAcompanhamento();
    TPN_Layout::Montar(this,
        Coluna {
            Kit(PgCtrl_InformacoesGerais, u"PgCtrl_InformacoesGerais"_s)
                .Paginas({
                    Pagina(TbSht_ListaEspera, u"TbSht_ListaEspera"_s, u"Lista de Espera"_s, espera),
                    Pagina(TbSht_SuporteAtendimento, u"TbSht_SuporteAtendimento"_s,
                        u"Suporte em Atendimento"_s, atendimento),
                    Pagina(TbSht_SuportePausado, u"TbSht_SuportePausado"_s, u"Suporte Pausado"_s, pausado),
                    Pagina(
                        TbSht_Acompanhamento, u"TbSht_Acompanhamento"_s, u"Acompanhamento"_s, acompanhamento),
                })
                .Fator(1) });
    resize(1200, 720);
}

void TfOtr_GerenciamentoNovoSuporte::Ligar()
{
    *FAbaEspera = { FListaEsperaGerenciamento,
        [this](int pGrau) { FListaEsperaGerenciamento->ConsultarListaEspera(pGrau); },
        [this] { return FListaEsperaGerenciamento->ConsultaLista()->DtSet(); }, TbCtrl_Departamento,
        TbCtrl_DepartamentoGrau, DBGrd_ListaemEspera, Lbl_QuantidadeEspera, Btn_AtualizarListaEspera, {},
        {} };
    *FAbaAtendimento = { FListaAtendimentoGerenciamento,
        [this](int pGrau) { FListaAtendimentoGerenciamento->ConsultarListaEmAtendimento(pGrau); },
        [this] { return FListaAtendimentoGerenciamento->ConsultaLista()->DtSet(); },
        TbCtrl_DepartamentoAtendimento, TbCtrl_DepartamentoGrauAtendimento, DBGrd_ListaemAtendimento,
        Lbl_QuantidadeAtendimento, Btn_AtualizarSuporteAtendimento, {}, {} };
    *FAbaPausado = { FListaPausadoGerenciamento,
        [this](int pGrau) { FListaPausadoGerenciamento->ConsultarListaPausado(pGrau); },
        [this] { return FListaPausadoGerenciamento->ConsultaLista()->DtSet(); }, TbCtrl_DepartamentoPausado,
        TbCtrl_DepartamentoGrauPausado, DBGrd_ListaemPausado, Lbl_QuantidadePausado,
        Btn_AtualizarSuportePausado, {}, {} };

    TGradesSuporte::Ligar(DBGrd_ListaemEspera, FListaEsperaGerenciamento->ConsultaLista()->DataSource(),
        TitulosCentrados({ { u"PROTOCOLO_CONSULTA"_s, u"Nro Protocolo"_s, 100 },
            { u"FK_EMPRESA"_s, u"Cód."_s, 58, kCentro, kCentro },
            { u"LKP_EMPRESA"_s, u"Nome Cliente"_s, 270 }, { u"CONTATO"_s, u"Contato"_s, 200 },
            { u"LKP_PROBLEMA"_s, u"Problema"_s, 356 }, { u"LKP_TECNICO"_s, u"Técnico"_s, 217 },
            { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s, 107, kCentro, kCentro },
            { u"QTD_TENTATIVAS"_s, u"Tentativas"_s, 65 }, { u"CHK_REPLICACAO"_s, u"Replicação"_s, 60 },
            { u"BONIFICACAO"_s, u"Bon"_s, 46 }, { u"FAIXA_IMPACTO"_s, u"Imp"_s, 32 },
            { u"FAIXA_URGENCIA"_s, u"Urg"_s, 32 }, { u"FAIXA_ESPERA"_s, u"Esp."_s, 46 },
            { u"PENALIDADE"_s, u"Pen"_s, 32 }, { u"FAIXA_TOTAL"_s, u"Faixa Total"_s, 80 } }));
    TGradesSuporte::Ligar(DBGrd_ListaemAtendimento,
        FListaAtendimentoGerenciamento->ConsultaLista()->DataSource(),
        TitulosCentrados({ { u"PROTOCOLO_CONSULTA"_s, u"Nro Protocolo"_s, 100 },
            { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s, 107, kCentro, kCentro },
            { u"TEMPO_ATENDIMENTO"_s, u"Tempo de Atendimento"_s, 128 },
            { u"LKP_TECNICO"_s, u"Técnico"_s, 217 }, { u"FK_EMPRESA"_s, u"Cód."_s, 58, kCentro, kCentro },
            { u"LKP_EMPRESA"_s, u"Nome Cliente"_s, 270 }, { u"CONTATO"_s, u"Contato"_s, 200 },
            { u"LKP_PROBLEMA"_s, u"Problema"_s, 356 }, { u"QTD_TENTATIVAS"_s, u"Tentativas"_s, 65 },
            { u"CHK_REPLICACAO"_s, u"Replicação"_s, 60 } }));
    TGradesSuporte::Ligar(DBGrd_ListaemPausado, FListaPausadoGerenciamento->ConsultaLista()->DataSource(),
        TitulosCentrados({ { u"PROTOCOLO_CONSULTA"_s, u"Nro Protocolo"_s, 100 },
            { u"DATA_INICIAL"_s, u"Data/Hora Inicio"_s, 107, kCentro, kCentro },
            { u"LKP_TECNICO"_s, u"Técnico"_s, 217 }, { u"FK_EMPRESA"_s, u"Cód."_s, 58, kCentro, kCentro },
            { u"LKP_EMPRESA"_s, u"Nome Cliente"_s, 270 }, { u"CONTATO"_s, u"Contato"_s, 200 },
            { u"LKP_PROBLEMA"_s, u"Problema"_s, 356 }, { u"QTD_TENTATIVAS"_s, u"Tentativas"_s, 65 },
            { u"CHK_REPLICACAO"_s, u"Replicação"_s, 60 } }));
    TPN_Interface::SetDrawColumnCell(
        DBGrd_ListaemEspera, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarEspera(Option, Index);
        });
    TPN_Interface::SetDrawColumnCell(
        DBGrd_ListaemAtendimento, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            PintarEmAtendimento(Option, Index);
        });
    for (TAbaLista *aba : { FAbaEspera.get(), FAbaAtendimento.get(), FAbaPausado.get() })
        LigarAbaLista(*aba);
    LigarMenus();
    connect(PgCtrl_InformacoesGerais, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_InformacoesGeraisChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

void TfOtr_GerenciamentoNovoSuporte::LigarAbaLista(TAbaLista &pAba)
{
    connect(pAba.Departamentos, &QTabBar::currentChanged, this, [this, &pAba](int pIndice) {
        if (pIndice >= 0 && pIndice < pAba.DepartamentoIDs.size())
            ExecutarProtegido(this, [this, &pAba] { DepartamentoChange(pAba); });
    });
    connect(pAba.Graus, &QTabBar::currentChanged, this, [this, &pAba](int pIndice) {
        if (pIndice >= 0 && pIndice < pAba.GrauIDs.size())
            ExecutarProtegido(this, [this, &pAba] { GrauChange(pAba); });
    });
    TPN_Botao::LigarClique(pAba.Atualizar, this, [this, &pAba] {
        if (pAba.Graus->currentIndex() >= 0)
            GrauChange(pAba);
    });
    connect(pAba.Grade, &QAbstractItemView::doubleClicked, this,
        [this, &pAba] { ExecutarProtegido(this, [this, &pAba] { AbrirHistorico(pAba, false); }); });
}

void TfOtr_GerenciamentoNovoSuporte::LigarMenus()
{
    const auto menu = [this](TPNGrid *pGrade, const QString &pNome, const QStringList &pItens,
                          int pPrimeiraTag, std::function<void(int)> pAcao) {
        auto *popup = new QMenu(pGrade);
        popup->setObjectName(pNome);
        for (int i = 0; i < pItens.size(); ++i) {
            QAction *item = popup->addAction(pItens.at(i));
            const int tag = pPrimeiraTag + i;
            item->setObjectName(pNome + u"_"_s + QString::number(tag));
            item->setData(tag);
            connect(item, &QAction::triggered, this,
                [this, tag, pAcao] { ExecutarProtegido(this, [&] { pAcao(tag); }); });
        }
        pGrade->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pGrade, &QWidget::customContextMenuRequested, popup,
            [popup, pGrade](const QPoint &pPonto) { popup->popup(pGrade->viewport()->mapToGlobal(pPonto)); });
        return popup;
    };
    PopMen_ListaEspera = menu(DBGrd_ListaemEspera, u"PopMen_ListaEspera"_s,
        { u"Repassar para Técnico"_s, u"Repassar para outro Departamento"_s,
            u"Repassar para o próximo Grau"_s, u"Ir para o primeiro da Fila"_s, u"Editar Informações"_s,
            u"Atender Agora"_s },
        1, [this](int pTag) { ShowListaEspera(pTag); });
    PopMen_Pausado = menu(DBGrd_ListaemPausado, u"PopMen_Pausado"_s, { u"Atender Agora"_s, u"Finalizar"_s },
        0, [this](int pTag) { MenuPausadoClick(pTag); });
}

// ---- lists ------------------------------------------------------------------------------------

void TfOtr_GerenciamentoNovoSuporte::PreencherDepartamentos(TAbaLista &pAba)
{
    TDataSet &departamentos = *pAba.Componente->CnsDepartamento()->DtSet();
    if (departamentos.IsEmpty())
        return;
    const QSignalBlocker bloqueio(pAba.Departamentos);
    for (departamentos.First(); !departamentos.Eof(); departamentos.Next()) {
        pAba.DepartamentoIDs << departamentos.FieldByName(u"FK_CADASTRO_DEPARTAMENTO"_s).AsInteger();
        pAba.Departamentos->addTab(departamentos.FieldByName(u"DESCRICAO"_s).AsString());
    }
    pAba.Departamentos->setCurrentIndex(0);
    ExecutarProtegido(this, [this, &pAba] { DepartamentoChange(pAba); });
}

void TfOtr_GerenciamentoNovoSuporte::DepartamentoChange(TAbaLista &pAba)
{
    const int grau
        = pAba.Componente->GetGrauDepartamento(pAba.DepartamentoIDs.at(pAba.Departamentos->currentIndex()));
    {
        const QSignalBlocker bloqueio(pAba.Graus);
        while (pAba.Graus->count() > 0)
            pAba.Graus->removeTab(0);
        pAba.GrauIDs.clear();
        for (int g = 1; g <= grau && g <= kGraus; ++g) {
            pAba.GrauIDs << g;
            pAba.Graus->addTab(u"Grau "_s + QString::number(g));
        }
    }
    if (pAba.Graus->count() == 0)
        return;
    pAba.Graus->setCurrentIndex(0);
    GrauChange(pAba);
}

void TfOtr_GerenciamentoNovoSuporte::GrauChange(TAbaLista &pAba)
{
    if (pAba.Graus->currentIndex() < 0)
        return;
    const int grau = pAba.GrauIDs.at(pAba.Graus->currentIndex());
    pAba.Consultar(grau);
    pAba.Quantidade->setText(QString::number(pAba.Linhas()->RecordCount()));
    if (&pAba != FAbaEspera.get())
        return;
    const int departamento = pAba.DepartamentoIDs.at(pAba.Departamentos->currentIndex());
    const double media = FListaEsperaGerenciamento->GetTempoMedio(departamento, quint8(grau));
    Lbl_TempoMedio->setText(TCns_NovoSuporteAndamento::TextoDuracao(qint64(media)));
}

// Runs an action on a list with rows; the list is read again unless the action failed.
void TfOtr_GerenciamentoNovoSuporte::ShowListaEspera(int pTag)
{
    TOtr_GerenciamentoNovoSuporteListaEspera &lista = *FListaEsperaGerenciamento;
    if (TemLinhas(FAbaEspera->Linhas())) {
        const std::function<void()> acoes[]
            = { [&] { lista.RepassarParaUsuario(); }, [&] { lista.RepassarParaDepartamento(); },
                  [&] { lista.RepassarParaGrau(); }, [&] { lista.RepassarParaPrimeiro(); },
                  [&] { lista.EditarInformacoes(); }, [&] { lista.IniciarAtendimento(); } };
        if (pTag < 1 || pTag > int(std::size(acoes)))
            return;
        acoes[pTag - 1]();
    }
    GrauChange(*FAbaEspera);
}

void TfOtr_GerenciamentoNovoSuporte::MenuPausadoClick(int pTag)
{
    if (TemLinhas(FAbaPausado->Linhas())) {
        if (pTag == 0)
            FListaPausadoGerenciamento->IniciarAtendimento();
        else
            AbrirHistorico(*FAbaPausado, true);
    }
    GrauChange(*FAbaPausado);
}

void TfOtr_GerenciamentoNovoSuporte::AbrirHistorico(TAbaLista &pAba, bool pFinalizar)
{
    TDataSet *linhas = pAba.Linhas();
    if (!TemLinhas(linhas))
        return;
    const int suporte = linhas->FieldByName(u"ID"_s).AsInteger();
    auto historico = std::make_unique<TFCns_SuporteHistorico>(this);
    historico->LoadHistorico(suporte);
    if (pFinalizar)
        historico->AbrirDadosSupPausado(suporte);
    historico->ShowModal();
}

TfOtr_GerenciamentoNovoSuporte::TAbaLista *TfOtr_GerenciamentoNovoSuporte::AbaAtiva()
{
    QWidget *pagina = PgCtrl_InformacoesGerais->currentWidget();
    if (pagina == TbSht_ListaEspera)
        return FAbaEspera.get();
    if (pagina == TbSht_SuporteAtendimento)
        return FAbaAtendimento.get();
    if (pagina == TbSht_SuportePausado)
        return FAbaPausado.get();
    return nullptr;
}

void TfOtr_GerenciamentoNovoSuporte::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_F5 && AbaAtiva()) {
        Key = 0;
        ExecutarProtegido(this, [this] { LocalizarCliente(); });
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}

void TfOtr_GerenciamentoNovoSuporte::LocalizarCliente()
{
    TAbaLista &aba = *AbaAtiva();
    const int cliente = TPN_Consulta::Cliente(QString());
    if (cliente == 0)
        return;
    TDataSet *linhas = aba.Linhas();
    if (!TemLinhas(linhas) || !linhas->Locate(u"FK_EMPRESA"_s, Variant(cliente)))
        throw TExceptionValidacao(u"Cliente não encontrado na lista!"_s);
}

// ---- colours ----------------------------------------------------------------------------------

namespace {

// The chosen background on black text, bold in the selected row, over the selection too.
void Aplicar(QStyleOptionViewItem &Option, const QColor &pCor)
{
    if (Option.state.testFlag(QStyle::State_Selected)) {
        Option.font.setBold(true);
        Option.state &= ~QStyle::State_Selected;
    }
    Option.backgroundBrush = pCor;
    Option.palette.setColor(QPalette::Text, Qt::black);
}

} // namespace

void TfOtr_GerenciamentoNovoSuporte::PintarEspera(QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    if (!TemLinhas(FAbaEspera->Linhas()))
        return;
    const TField *campo = TPNGridDataLink::De(DBGrd_ListaemEspera)->CampoDaColuna(Index.column());
    const int linha = Index.row();
    const auto valor
        = [&](const QString &pCampo) { return ValorDaLinha(DBGrd_ListaemEspera, linha, pCampo); };
    const Variant bonificacao = valor(u"BONIFICACAO"_s);
    Aplicar(Option,
        CorListaEspera(campo && campo->FieldName() == u"DATA_INICIAL"_s,
            !valor(u"UTILIZA_HORA_FUNC"_s).IsNullOrEmpty()
                && valor(u"UTILIZA_HORA_FUNC"_s).AsString() == u"S"_s,
            bonificacao.IsNullOrEmpty() ? 0 : bonificacao.AsFloat(),
            !valor(u"DEPARTAMENTO_REPASSE"_s).IsNullOrEmpty()));
}

void TfOtr_GerenciamentoNovoSuporte::PintarEmAtendimento(
    QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    TDataSet *linhas = FAbaAtendimento->Linhas();
    if (!TemLinhas(linhas))
        return;
    const int linha = Index.row();
    const auto valor
        = [&](const QString &pCampo) { return ValorDaLinha(DBGrd_ListaemAtendimento, linha, pCampo); };
    const Variant grau = valor(u"LKP_GRAU_TEC"_s);
    Variant limite;
    if (!grau.IsNullOrEmpty() && grau.AsInteger() >= 0 && grau.AsInteger() <= kGraus)
        limite = valor(
            grau.AsInteger() == 0 ? u"TEMPO_ADM"_s : u"TEMPO_GRAU_"_s + QString::number(grau.AsInteger()));
    const Variant inicio = valor(u"DATA_INICIAL"_s);
    const qint64 minutos = inicio.IsNullOrEmpty()
        ? 0
        : TCns_NovoSuporteAndamento::MinutosAtendimento(
            FListaAtendimentoGerenciamento->ConsultaLista()->FNow, inicio.AsDateTime());
    Aplicar(Option, CorEmAtendimento(limite, minutos));
}
