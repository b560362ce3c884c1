#include "support/calls/TTelaChamadoTecnico.h"

#include "core/Rtl_DateTime.h"
#include "core/TColorTypes.h"
#include "core/TExceptions.h"
#include "customers/tokens/TTelaToken.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "shell/TRegistroTelas.h"
#include "support/calls/TCad_ChamadoTecnico.h"
#include "support/calls/TCns_ChamadoTecnico.h"
#include "support/calls/TFrm_Anexo.h"
#include "support/calls/TLyt_ChamadoTecnicoInteracao.h"
#include "support/tasks/TLegendaTarefas.h"
#include "ui_vcl/layout/TGridDinamicoDataSet.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;
using namespace TPNTeclado;

const QColor TTelaChamadoTecnico::kCorAguardandoSolicitante = ColorToQColor(8454143);
const QColor TTelaChamadoTecnico::kCorAguardandoDepartamento = ColorToQColor(clSkyBlue);
const QColor TTelaChamadoTecnico::kCorFechado = ColorToQColor(clMoneyGreen);

// ---- the "Tarefa" page ------------------------------------------------------------------------

namespace TPaginaTarefaChamado {

namespace {

TMontar &Montador()
{
    static TMontar montador;
    return montador;
}

TCarregar MontarAviso(QWidget &pPagina)
{
    QLayout *layout = pPagina.layout() ? pPagina.layout() : new QVBoxLayout(&pPagina);
    auto *id = new TPNLabel(&pPagina);
    id->setObjectName(u"Lbl_TarefaID"_s);
    auto *aviso = new TPNLabel(&pPagina);
    aviso->setObjectName(u"Lbl_TarefaAviso"_s);
    aviso->setText(TRegistroTelas::TextoNaoDisponivel(u"TfCad_Tarefa"_s));
    aviso->setWordWrap(true);
    layout->addWidget(id);
    layout->addWidget(aviso);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return
        [id](int pTarefa) { id->setText(u"ID: "_s + (pTarefa == 0 ? QString() : QString::number(pTarefa))); };
}

} // namespace

void Instalar(TMontar pMontar)
{
    Montador() = std::move(pMontar);
}

TCarregar Montar(QWidget &pPagina)
{
    return Montador() ? Montador()(pPagina) : MontarAviso(pPagina);
}

} // namespace TPaginaTarefaChamado

// ---- building ---------------------------------------------------------------------------------

void MemoSolicitacao(TPNMemo &pMemo)
{
    pMemo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pMemo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pMemo.setLineWrapMode(QPlainTextEdit::NoWrap);
}

namespace {

const QString kDataVazia = u"/  /"_s;

QStringList ComTodos(QStringList pTextos)
{
    pTextos << u"Todos"_s;
    return pTextos;
}

bool NaTodos(const TPNComboBox *pCombo)
{
    return pCombo->currentIndex() < 0 || pCombo->currentIndex() == pCombo->count() - 1;
}

bool DataPreenchida(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->TextoMascarado().trimmed();
    return !texto.isEmpty() && texto != kDataVazia;
}

void MascaraData(TPNMaskEdit &pEdit)
{
    pEdit.AplicarMascara(u"!99/99/9999;1; "_s);
}

TItem CodigoENome(
    TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo)
{
    return Linha { Kit(pCodigo, pNome).Com(TfCadastroPadrao::SoDigitos), Kit(pRotulo, pNomeRotulo).Fator(1) };
}

TItem Forma(const QString &pNome, const QColor &pCor, const QString &pTexto)
{
    const TColor classica = TColor(pCor.red() | pCor.green() << 8 | pCor.blue() << 16);
    return Linha { Kit<TPNShape>(pNome).Com([classica](TPNShape &pForma) {
                      pForma.SetBrushColor(classica);
                      pForma.setFixedSize(16, 16);
                  }),
        pTexto };
}

int Numero(const QLineEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TTelaChamadoTecnico::TTelaChamadoTecnico(QWidget *pParent, const TMontagem &pMontagem)
    : TPNForm(pParent)
    , FMontagem(pMontagem)
{
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    FConsulta = TBasePesquisa::Create<TCns_ChamadoTecnico>(this);
    FConsultaInt = TBasePesquisa::Create<TCns_ChamadoTecnicoInteracao>(this);
    FCadastro = TBaseSistema::Create<TCad_ChamadoTecnico>(this);
    FInteracao = &FCadastro->Interacoes();
    FResponsavel = &FCadastro->Responsaveis();
}

void TTelaChamadoTecnico::Construir(const TItem &pBotoes, const TItem &pRodapeInteracao)
{
    Montar(this,
        Coluna {
            pBotoes,
            Kit(PgCtrl_Cadastro, u"PgCtrl_Cadastro"_s)
                .Com([](TPNPageControl &pPaginas) {
                    pPaginas.setStyleSheet(u"QTabBar::tab { width: 120px; }"_s);
                })
                .Paginas({
                    Pagina(TbSht_Consulta, u"TbSht_Consulta"_s, u"Consulta"_s, PaginaConsulta()),
                    Pagina(TbSht_Principal, u"TbSht_Principal"_s, u"Principal"_s, PaginaPrincipal()),
                    Pagina(TbSht_Interacao, u"TbSht_Interacao"_s, u"Interação"_s,
                        Coluna { Kit(ScrBox_Interacao, u"ScrBox_Interacao"_s).Fator(1), pRodapeInteracao }),
                    Pagina(TbSht_Tarefa, u"TbSht_Tarefa"_s, u"Tarefa"_s, Coluna {}),
                })
                .Fator(1),
        });
    resize(996, 597);
    if (FMontagem.PaginaTarefa)
        FCarregarTarefa = TPaginaTarefaChamado::Montar(*TbSht_Tarefa);
    else
        PgCtrl_Cadastro->setTabVisible(PgCtrl_Cadastro->indexOf(TbSht_Tarefa), false);
    Frm_Anexo->SetFields(FCadastro);
    LigarLista();
    LigarPrincipal();
    LigarConversa();
    LigarAcoes();
    TPN_Interface::SetupInterface(this);
}

TItem TTelaChamadoTecnico::PaginaConsulta()
{
    std::vector<std::vector<TItem>> filtros {
        { u"Código"_s, Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(TfCadastroPadrao::SoDigitos), u"Tarefa"_s,
            Kit(Ed_Tarefa, u"Ed_Tarefa"_s).Com(TfCadastroPadrao::SoDigitos) },
        { u"Empresa"_s, CodigoENome(BtnEd_Empresa, u"BtnEd_Empresa"_s, Lbl_Empresa, u"Lbl_Empresa"_s),
            u"Cliente"_s, CodigoENome(BtnEd_Cliente, u"BtnEd_Cliente"_s, Lbl_Cliente, u"Lbl_Cliente"_s) },
        { u"Sistema"_s, CodigoENome(BtnEd_Sistema, u"BtnEd_Sistema"_s, Lbl_Sistema, u"Lbl_Sistema"_s),
            u"Versão"_s, CodigoENome(BtnEd_Versao, u"BtnEd_Versao"_s, Lbl_Versao, u"Lbl_Versao"_s) },
    };
    std::vector<TItem> usuarios { u"Usuário"_s,
        CodigoENome(BtnEd_Usuario, u"BtnEd_Usuario"_s, Lbl_Usuario, u"Lbl_Usuario"_s) };
    if (FMontagem.FiltroUsuarioAdicionado) {
        usuarios.push_back(u"Us. Adicionados"_s);
        usuarios.push_back(
            CodigoENome(BtnEd_UsuarioAd, u"BtnEd_UsuarioAd"_s, Lbl_UsuarioAd, u"Lbl_UsuarioAd"_s));
    } else
        usuarios.push_back(Vazio().Ocupar(1, 2));
    filtros.push_back(std::move(usuarios));
    filtros.push_back({ u"Assunto"_s, Kit(Ed_Assunto, u"Ed_Assunto"_s).Com(MaiusculasAoDigitar),
        u"Descrição"_s, Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(MaiusculasAoDigitar) });
    filtros.push_back({ u"Período"_s,
        Linha { Kit(CmbBox_Periodo, u"CmbBox_Periodo"_s)
                    .Itens({ TCns_ChamadoTecnico::TextoPeriodo(TChamadoPeriodo::ChmdPer_Inicio),
                        TCns_ChamadoTecnico::TextoPeriodo(TChamadoPeriodo::ChmdPer_Fim) }),
            Kit(MskEd_Inicial, u"MskEd_Inicial"_s).Com(MascaraData), u"à"_s,
            Kit(MskEd_Final, u"MskEd_Final"_s).Com(MascaraData) },
        u"Status"_s,
        Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(ComTodos(TChamadoTecnicoTextos::Status())) });
    std::vector<TItem> tipos;
    if (FMontagem.FiltroDepartamento) {
        tipos.push_back(u"Dpto."_s);
        tipos.push_back(
            Kit(CmbBox_Tipo, u"CmbBox_Tipo"_s).Itens(ComTodos(TChamadoTecnicoTextos::Tipos().mid(0, 2))));
    }
    tipos.push_back(u"Tipo"_s);
    tipos.push_back(
        Kit(CmbBox_Conclusao, u"CmbBox_Conclusao"_s).Itens(ComTodos(TChamadoTecnicoTextos::Conclusoes())));
    // Every row of the grid is four cells wide.
    if (!FMontagem.FiltroDepartamento)
        tipos.push_back(Vazio().Ocupar(1, 2));
    filtros.push_back(std::move(tipos));
    return Coluna {
        Grade(std::move(filtros)),
        Linha {
            Kit(Btn_Pesquisar, u"Btn_Pesquisar"_s).Texto(u"Pesquisar"_s),
            Kit(Btn_LimparPesquisa, u"Btn_LimparPesquisa"_s).Texto(u"Limpar Pesquisa [F4]"_s),
            Estica(),
        },
        Kit(DBGrd_Consulta, u"DBGrd_Consulta"_s)
            .Com([](TPNGrid &pGrade) {
                pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
            })
            .Fator(1),
        Linha {
            Forma(u"Shp_AguardandoSolicitante"_s, kCorAguardandoSolicitante, u"Aguardando Solicitante"_s),
            Forma(u"Shp_AguardandoDepto"_s, kCorAguardandoDepartamento, u"Aguardando Departamento"_s),
            Forma(u"Shp_Fechado"_s, kCorFechado, u"Fechado"_s),
            Estica(),
        },
    };
}

TItem TTelaChamadoTecnico::PaginaPrincipal()
{
    std::vector<TCampo> campos {
        { u"Código"_s,
            Linha { Kit(DBLbl_ID, u"DBLbl_ID"_s), u"Departamento Responsável"_s,
                Kit(DBLbl_DeptoResponsavel, u"DBLbl_DeptoResponsavel"_s), Estica() } },
        { u"Usuário"_s,
            Linha { Kit(DBLbl_FkUsuario, u"DBLbl_FkUsuario"_s),
                Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s).Fator(1) } },
        { u"Cliente"_s,
            CodigoENome(DBBtnEd_Cliente, u"DBBtnEd_Cliente"_s, DBLbl_Cliente, u"DBLbl_Cliente"_s) },
        { u"Sistema"_s,
            CodigoENome(DBBtnEd_Sistema, u"DBBtnEd_Sistema"_s, DBLbl_Sistema, u"DBLbl_Sistema"_s) },
        { u"Versão"_s, CodigoENome(DBBtnEd_Versao, u"DBBtnEd_Versao"_s, DBLbl_Versao, u"DBLbl_Versao"_s) },
    };
    if (FMontagem.DadosContato) {
        campos.push_back({ u"Contato"_s, Kit(DBEd_Contato, u"DBEd_Contato"_s) });
        campos.push_back({ u"Contato E-Mail"_s, Kit(DBEd_ContatoEmail, u"DBEd_ContatoEmail"_s) });
    }
    campos.push_back({ u"Assunto"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(MaiusculasAoDigitar) });
    campos.push_back({ u"Solicitação"_s,
        Linha { Kit(DBMm_Solicitacao, u"DBMm_Solicitacao"_s).Com(MemoSolicitacao).Fator(1),
            Kit(Btn_Template, u"Btn_Template"_s)
                .Texto(u"?"_s)
                .Com([](TPNButton &pBotao) {
                    pBotao.setVisible(false);
                    pBotao.setFixedWidth(24);
                })
                .Alinhar(Qt::AlignTop) } });
    campos.push_back({ u"Situação"_s,
        Linha { Kit(DBLbl_Situacao, u"DBLbl_Situacao"_s), u"Status"_s, Kit(DBLbl_Status, u"DBLbl_Status"_s),
            u"Origem"_s, Kit(DBLbl_Origem, u"DBLbl_Origem"_s), Estica() } });
    campos.push_back({ u"Data Início"_s,
        Linha { Kit(DBLbl_DataInicio, u"DBLbl_DataInicio"_s), u"Data Fim"_s,
            Kit(DBLbl_DataFim, u"DBLbl_DataFim"_s), u"Tarefa"_s, Kit(DBLbl_Tarefa, u"DBLbl_Tarefa"_s),
            Estica() } });
    std::vector<TItem> tipo;
    if (FMontagem.DadosContato) {
        tipo.push_back(u"Depto."_s);
        tipo.push_back(Kit(DBCmbBox_Tipo, u"DBCmbBox_Tipo"_s).Itens(TChamadoTecnicoTextos::Tipos()));
    }
    tipo.push_back(u"Tipo"_s);
    tipo.push_back(Kit(DBLbl_TipoConclusao, u"DBLbl_TipoConclusao"_s));
    tipo.push_back(Estica());
    campos.push_back({ QString(), Linha(std::move(tipo)) });
    return Coluna { Formulario(campos), Kit(Frm_Anexo, u"Frm_Anexo"_s).Fator(1) };
}

void TTelaChamadoTecnico::LigarLista()
{
    QList<TPNGridColuna> colunas { { u"ID"_s, u"Código"_s, 80 }, { u"DESCRICAO"_s, u"Assunto"_s, 300 },
        { u"LKP_USUARIO"_s, u"Usuário"_s, 100 }, { u"STATUS"_s, u"Status"_s, 100 },
        { u"SITUACAO"_s, u"Situação"_s, FMontagem.LarguraSituacao },
        { u"DATA_HORA"_s, u"Data Início"_s, 140 }, { u"DATA_FINALIZACAO"_s, u"Data Fim"_s, 140 },
        { u"TIPO_CONCLUSAO"_s, u"Tipo"_s, 150 }, { u"LKP_VERSAO"_s, u"Versão"_s, 150 } };
    for (TPNGridColuna &coluna : colunas)
        coluna.AlinhamentoTitulo = int(Qt::AlignCenter);
    if (FMontagem.ColunaUsuariosAdicionados)
        colunas.append({ u"LISTA_USUARIOS"_s, u"Usuários Adicionados"_s, 250 });
    QStringList nomes;
    for (const TPNGridColuna &coluna : colunas)
        nomes << coluna.FieldName;
    TPN_Interface::SetField(FConsulta->DataSource(), nomes, DBGrd_Consulta, false);
    TPNGridDataLink::De(DBGrd_Consulta)->DefinirColunas(colunas);
    TPN_Interface::SetDrawColumnCell(
        DBGrd_Consulta, [this](QObject *, QStyleOptionViewItem &Option, const QModelIndex &Index) {
            DBGrd_ConsultaDrawColumnCell(Option, Index);
        });
    for (TPNComboBox *combo : { CmbBox_Status, CmbBox_Tipo, CmbBox_Conclusao })
        if (combo)
            combo->setCurrentIndex(combo->count() - 1);
    TPN_Interface::setLink(Lbl_Cliente, BtnEd_Cliente, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    TPN_Interface::setLink(Lbl_Usuario, BtnEd_Usuario, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
    TPN_Interface::setLink(Lbl_Sistema, BtnEd_Sistema, TRelDinamicoTipoLkp::RelDinTpLkp_Sistema);
    TPN_Interface::setLink(Lbl_Versao, BtnEd_Versao, TRelDinamicoTipoLkp::RelDinTpLkp_Versao);
    if (FMontagem.FiltroUsuarioAdicionado) {
        TPN_Interface::setLink(Lbl_UsuarioAd, BtnEd_UsuarioAd, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
        TPN_Interface::setLink(Lbl_Empresa, BtnEd_Empresa, TRelDinamicoTipoLkp::RelDinTpLkp_Empresa);
    }
}

void TTelaChamadoTecnico::LigarPrincipal()
{
    std::vector<std::pair<const char *, QObject *>> campos {
        { "ID", DBLbl_ID },
        { "DEPTO_RESPONSAVEL", DBLbl_DeptoResponsavel },
        { "FK_USUARIO", DBLbl_FkUsuario },
        { "FK_CLIENTE", DBBtnEd_Cliente },
        { "LKP_CLIENTE", DBLbl_Cliente },
        { "FK_SISTEMA", DBBtnEd_Sistema },
        { "LKP_SISTEMA", DBLbl_Sistema },
        { "FK_VERSAO", DBBtnEd_Versao },
        { "LKP_VERSAO", DBLbl_Versao },
        { "DESCRICAO", DBEd_Descricao },
        { "SOLICITACAO", DBMm_Solicitacao },
        { "SITUACAO", DBLbl_Situacao },
        { "STATUS", DBLbl_Status },
        { "ORIGEM", DBLbl_Origem },
        { "DATA_HORA", DBLbl_DataInicio },
        { "DATA_FINALIZACAO", DBLbl_DataFim },
        { "FK_TAREFA", DBLbl_Tarefa },
        { "TIPO_CONCLUSAO", DBLbl_TipoConclusao },
    };
    if (FMontagem.DadosContato) {
        campos.push_back({ "CONTATO", DBEd_Contato });
        campos.push_back({ "CONTATO_EMAIL", DBEd_ContatoEmail });
        campos.push_back({ "TIPO", DBCmbBox_Tipo });
    }
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCadastro->DataSource(), { QString::fromLatin1(campo) }, controle);
    TPN_Interface::SetField(FCadastro->DataSource(), { u"LKP_USUARIO"_s }, DBLbl_Usuario, false);
}

void TTelaChamadoTecnico::LigarConversa()
{
    ScrBox_Interacao->setWidgetResizable(true);
    ScrBox_Interacao->setWidget(new QWidget);
    ScrBox_Interacao->setBackgroundRole(QPalette::Midlight);
    FLayoutInteracao = new TLyt_ChamadoTecnicoInteracao(this);
    FLayoutInteracao->SetOnItemClick([](QObject *) {});
    FGridInteracao = new TGridDinamicoDataSet(this);
    FGridInteracao->SetMainParent(ScrBox_Interacao);
    FGridInteracao->SetPanelHeight(130);
    FGridInteracao->SetPanelWidth(340);
    FGridInteracao->SetPanelAlign(TAlign::alTop);
    FGridInteracao->SetPaginacao(false);
    FGridInteracao->IncrementoObjeto
        = [this](QWidget *pControl, TDataSet *pDtSet) { FLayoutInteracao->PanelCreate(pControl, pDtSet); };
    FGridInteracao->IncrementoDados = [this](QWidget *pControl, TDataSet *pDtSet, const QString &pTagField) {
        FLayoutInteracao->PanelSet(pControl, pDtSet, pTagField);
    };
    FGridInteracao->SetDataSource(FConsultaInt->DataSource());
}

void TTelaChamadoTecnico::LigarAcoes()
{
    TPN_Botao::LigarClique(Btn_Pesquisar, this, [this] { Btn_PesquisarClick(); });
    TPN_Botao::LigarClique(Btn_LimparPesquisa, this, [this] { Btn_LimparPesquisaClick(); });
    for (TPNButtonEdit *edit :
        { BtnEd_Empresa, BtnEd_Cliente, BtnEd_Sistema, BtnEd_Versao, BtnEd_Usuario, BtnEd_UsuarioAd }) {
        if (!edit)
            continue;
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(edit); }); };
        edit->OnExit = [this, edit](QObject *) { ExitShowPesquisa(edit); };
    }
    for (TPNButtonEdit *edit : { DBBtnEd_Cliente, DBBtnEd_Sistema, DBBtnEd_Versao })
        edit->OnButtonClick
            = [this, edit](QObject *) { ExecutarProtegido(this, [&] { ShowPesquisa(edit); }); };
    connect(DBGrd_Consulta, &QAbstractItemView::doubleClicked, this, [this] {
        ExecutarProtegido(this, [this] {
            if (ListaTemLinha())
                PgCtrl_Cadastro->setCurrentWidget(TbSht_Principal);
        });
    });
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this,
        [this] { ExecutarProtegido(this, [this] { PgCtrl_CadastroChange(); }); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
}

// ---- state ------------------------------------------------------------------------------------

bool TTelaChamadoTecnico::ListaTemLinha() const
{
    const TDataSet *lista = FConsulta->DtSet();
    return lista && lista->Active() && !lista->IsEmpty();
}

const TDataSet &TTelaChamadoTecnico::LinhaAtual() const
{
    return *FConsulta->DtSet();
}

int TTelaChamadoTecnico::IdDaLinha() const
{
    return LinhaAtual().FieldByName(u"ID"_s).AsInteger();
}

bool TTelaChamadoTecnico::EmEdicao() const
{
    return FCadastro->EmEdicao();
}

bool TTelaChamadoTecnico::ChamadoCarregado() const
{
    const TDataSet &chamado = *FCadastro->DtSet();
    return chamado.Active() && !chamado.IsEmpty() && !FCadastro->Campo(u"ID"_s)->IsNull();
}

int TTelaChamadoTecnico::StatusDoChamado() const
{
    const TField &status = *FCadastro->Campo(u"STATUS"_s);
    return status.IsNull() ? -1 : status.AsInteger();
}

// ---- loading a call ---------------------------------------------------------------------------

void TTelaChamadoTecnico::CarregarParaAlterar(int pId)
{
    const QList<Variant> chave { Variant(pId) };
    FCadastro->LoadFromDB(chave);
    FResponsavel->LoadFromDB(chave);
    FInteracao->LoadFromDB(chave);
}

void TTelaChamadoTecnico::CarregaChamado(int pId)
{
    CarregarParaAlterar(pId);
    Frm_Anexo->Anexo()->LoadFromDB({ Variant(pId) });
    Frm_Anexo->AtualizaCaption();
    if (FCarregarTarefa) {
        const TField &tarefa = *FCadastro->Campo(u"FK_TAREFA"_s);
        CarregarTarefa(tarefa.IsNull() ? 0 : tarefa.AsInteger());
    }
    // Without a call the message list stays closed: its empty filter would list every call's.
    FConsultaInt->Fechar(true);
    FConsultaInt->CodigoChamado = pId;
    if (pId != 0)
        FConsultaInt->Abrir();
    if (PgCtrl_Cadastro->currentWidget() == TbSht_Interacao)
        RedesenharConversa(pId);
    RolarConversaAoFim();
}

void TTelaChamadoTecnico::CarregarTarefa(int pTarefa)
{
    FTarefaMostrada = pTarefa;
    FCarregarTarefa(pTarefa);
}

void TTelaChamadoTecnico::RedesenharConversa(int pId)
{
    if (pId != 0)
        FGridInteracao->Consultar(TGridDinamicoDataSet::TpCns_Limpar);
    else
        FGridInteracao->Limpar();
}

void TTelaChamadoTecnico::RolarConversaAoFim()
{
    QScrollBar *barra = ScrBox_Interacao->verticalScrollBar();
    barra->setValue(barra->maximum());
}

void TTelaChamadoTecnico::PgCtrl_CadastroChange()
{
    QWidget *pagina = PgCtrl_Cadastro->currentWidget();
    if (pagina != TbSht_Principal && pagina != TbSht_Interacao && pagina != TbSht_Tarefa)
        return;
    if (!EmEdicao())
        CarregaChamado(ListaTemLinha() ? IdDaLinha() : 0);
}

void TTelaChamadoTecnico::HabilitaCamposChamado(bool pEditavel)
{
    for (QWidget *campo :
        std::initializer_list<QWidget *> { DBBtnEd_Cliente, DBBtnEd_Sistema, DBBtnEd_Versao, DBEd_Descricao })
        campo->setEnabled(pEditavel);
    for (QWidget *campo : std::initializer_list<QWidget *> { DBEd_Contato, DBEd_ContatoEmail, DBCmbBox_Tipo })
        if (campo)
            campo->setEnabled(pEditavel);
    DBMm_Solicitacao->setReadOnly(!pEditavel);
    Frm_Anexo->HabilitaForm(pEditavel);
}

// ---- list -------------------------------------------------------------------------------------

void TTelaChamadoTecnico::LerFiltros()
{
    TCns_ChamadoTecnico &consulta = *FConsulta;
    const std::pair<QLineEdit *, int *> codigos[] = {
        { Ed_Codigo, &consulta.Codigo },
        { Ed_Tarefa, &consulta.Tarefa },
        { BtnEd_Cliente, &consulta.Cliente },
        { BtnEd_Empresa, &consulta.Empresa },
        { BtnEd_Sistema, &consulta.Sistema },
        { BtnEd_Versao, &consulta.Versao },
        { BtnEd_Usuario, &consulta.Usuario },
        { BtnEd_UsuarioAd, &consulta.UsuarioAd },
    };
    for (const auto &[edit, filtro] : codigos)
        if (edit && !edit->text().trimmed().isEmpty())
            *filtro = Numero(edit);
    consulta.Assunto = Ed_Assunto->text().trimmed();
    consulta.Descricao = Ed_Descricao->text().trimmed();
    if (DataPreenchida(MskEd_Inicial) && DataPreenchida(MskEd_Final)) {
        consulta.DataIni = Rtl::StrToDate(MskEd_Inicial->TextoMascarado());
        consulta.DataFin = Rtl::StrToDate(MskEd_Final->TextoMascarado());
        consulta.Periodo = TChamadoPeriodo(CmbBox_Periodo->currentIndex());
    }
    if (!NaTodos(CmbBox_Conclusao))
        consulta.Conclusao = quint8(CmbBox_Conclusao->currentIndex());
    if (!NaTodos(CmbBox_Status))
        consulta.Status = quint8(CmbBox_Status->currentIndex());
    if (CmbBox_Tipo && !NaTodos(CmbBox_Tipo))
        consulta.Tipo = quint8(CmbBox_Tipo->currentIndex());
}

void TTelaChamadoTecnico::LimparFiltros()
{
    for (QLineEdit *edit : std::initializer_list<QLineEdit *> { Ed_Codigo, Ed_Tarefa, BtnEd_Empresa,
             BtnEd_Cliente, BtnEd_Sistema, BtnEd_Versao, BtnEd_Usuario, BtnEd_UsuarioAd, Ed_Assunto,
             Ed_Descricao, MskEd_Inicial, MskEd_Final })
        if (edit)
            edit->clear();
    for (TPNLabel *rotulo : { Lbl_Empresa, Lbl_Cliente, Lbl_Sistema, Lbl_Versao, Lbl_Usuario, Lbl_UsuarioAd })
        if (rotulo)
            rotulo->clear();
    for (TPNComboBox *combo : { CmbBox_Status, CmbBox_Tipo, CmbBox_Conclusao })
        if (combo)
            combo->setCurrentIndex(combo->count() - 1);
    CmbBox_Periodo->setCurrentIndex(0);
}

void TTelaChamadoTecnico::Btn_LimparPesquisaClick()
{
    LimparFiltros();
    FConsulta->Fechar(true);
}

// A call's state paints its row; closed wins over waiting.
void TTelaChamadoTecnico::DBGrd_ConsultaDrawColumnCell(QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    QColor fundo(Qt::white);
    if (ListaTemLinha()) {
        const QString situacao = TLegendaTarefas::ValorDaLinha(DBGrd_Consulta, Index, u"SITUACAO"_s);
        if (situacao == u"0"_s)
            fundo = kCorAguardandoSolicitante;
        else if (situacao == u"1"_s)
            fundo = kCorAguardandoDepartamento;
        if (TLegendaTarefas::ValorDaLinha(DBGrd_Consulta, Index, u"STATUS"_s) == u"1"_s)
            fundo = kCorFechado;
    }
    TLegendaTarefas::Pintar(Option, fundo);
    if (Option.state & QStyle::State_Selected)
        Option.font.setBold(true);
}

// ---- code edits -------------------------------------------------------------------------------

void TTelaChamadoTecnico::ShowPesquisa(TPNButtonEdit *pEdit)
{
    int chave = 0;
    if (pEdit == BtnEd_Empresa)
        chave = TPN_Consulta::Empresa(QString());
    else if (pEdit == BtnEd_Versao || pEdit == DBBtnEd_Versao)
        chave = TPN_ConsultaEspecifica::Versao(QString(), u"Versão"_s);
    else if (pEdit == BtnEd_Cliente || pEdit == DBBtnEd_Cliente)
        chave = TPN_Consulta::Cliente(QString());
    else if (pEdit == BtnEd_Sistema || pEdit == DBBtnEd_Sistema)
        chave = TPN_Consulta::Sistema();
    else
        chave = TPN_Consulta::UsuarioFuncionario(u"Usu.STATUS = "_s + QString::number(0));
    TTelaToken::EscreverEscolha(this, pEdit, chave);
}

void TTelaChamadoTecnico::ExitShowPesquisa(TPNButtonEdit *pEdit)
{
    const std::tuple<TPNButtonEdit *, TPNLabel *, const char16_t *, const char16_t *, const char16_t *>
        nomes[] = {
            { BtnEd_Empresa, Lbl_Empresa, u"CADASTRO", u"FANTASIA", u"CHK_EMPRESA = 'S'" },
            { BtnEd_Cliente, Lbl_Cliente, u"CADASTRO", u"FANTASIA", u"CHK_CLIENTE = 'S'" },
            { BtnEd_Usuario, Lbl_Usuario, u"SYS_USUARIO", u"NOME", u"" },
            { BtnEd_UsuarioAd, Lbl_UsuarioAd, u"SYS_USUARIO", u"NOME", u"" },
            { BtnEd_Sistema, Lbl_Sistema, u"SISTEMA", u"DESCRICAO", u"" },
            { BtnEd_Versao, Lbl_Versao, u"VERSAO", u"DESCRICAO", u"" },
        };
    for (const auto &[edit, rotulo, tabela, campo, condicao] : nomes)
        if (edit == pEdit)
            TTelaToken::NomeDoCodigo(edit, rotulo, QString::fromUtf16(tabela), QString::fromUtf16(campo),
                QString::fromUtf16(condicao));
}

// ---- keys -------------------------------------------------------------------------------------

bool TTelaChamadoTecnico::TeclaLimpar(quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key != VK_F4 && !(Key == VK_RETURN && (Shift & Qt::ControlModifier)))
        return false;
    Key = 0;
    Btn_LimparPesquisa->click();
    return true;
}

bool TTelaChamadoTecnico::TeclaPesquisa(quint16 &Key)
{
    return TTelaToken::PesquisarComF5(this, Key);
}

void TTelaChamadoTecnico::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (TeclaLimpar(Key, Shift) || TeclaPesquisa(Key))
        return;
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
