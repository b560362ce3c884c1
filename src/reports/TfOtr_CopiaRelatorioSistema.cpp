#include "reports/TfOtr_CopiaRelatorioSistema.h"

#include "access/TPN_Mensagem.h"
#include "core/TExceptions.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "reports/TCad_RelatorioDinamico.h"
#include "reports/TCaixasConsulta.h"
#include "reports/TOtr_CopiaRelatorioSistema.h"
#include "reports/TOtr_LayoutDinamicoPath.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QScopeGuard>
#include <QShowEvent>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfOtr_CopiaRelatorioSistema> fOtr_CopiaRelatorioSistema;

namespace {

const TCaixasConsulta::TDescricao kDescricaoCliente { u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s,
    u"CHK_CLIENTE = 'S'"_s };

} // namespace

TfOtr_CopiaRelatorioSistema::TfOtr_CopiaRelatorioSistema(QWidget *pParent)
    : TPNForm(pParent)
{
    setObjectName(u"fOtr_CopiaRelatorioSistema"_s);
    SetCaption(u"Copia Relatório"_s);
    SetFormStyle(TFormStyle::fsMDIChild);
    SetKeyPreview(true);
    resize(860, 600);
    FCadRelatorioDinamico = TBaseSistema::Create<TCad_RelatorioDinamico>(this);
    FCadRelatorioDinamicoFiltro = FCadRelatorioDinamico->Filtros();
    FCaixas = new TCaixasConsulta(this);
    Montagem();
    LigarCampos();
    LigarAcoes();
}

TfOtr_CopiaRelatorioSistema::~TfOtr_CopiaRelatorioSistema() = default;

void TfOtr_CopiaRelatorioSistema::Montagem()
{
    const auto rotulo = [](TPNLabel *&pCampo, const QString &pNome) { return Kit(pCampo, pNome).Fator(1); };
    Montar(this,
        Coluna {
            Kit(PgCtrl_Copia, u"PgCtrl_Copia"_s)
                .Paginas({
                    Pagina(TbSht_RelatorioDinamico, u"TbSht_RelatorioDinamico"_s, u"Relatório Dinâmico"_s,
                        Coluna {
                            Formulario {
                                { u"Relatório"_s,
                                    Linha { Kit(BtnEd_RelatorioDinamico, u"BtnEd_RelatorioDinamico"_s),
                                        rotulo(Lbl_RelatorioDinamico, u"Lbl_RelatorioDinamico"_s) } },
                                { u"Tarefa"_s,
                                    Linha { Kit(DBLbl_Tarefa, u"DBLbl_Tarefa"_s),
                                        rotulo(DBLbl_TarefaAssunto, u"DBLbl_TarefaAssunto"_s) } },
                                { u"Situação"_s,
                                    Linha { rotulo(DBLbl_Situacao, u"DBLbl_Situacao"_s), u"Status"_s,
                                        rotulo(DBLbl_Status, u"DBLbl_Status"_s) } },
                            },
                            Kit<TPNGroupBox>(u"GrpBox_Permissoes"_s)
                                .Titulo(u"Permissões Módulo"_s)
                                .Conteudo(Grade {
                                    { u"Módulo"_s, rotulo(DBLbl_PermissaoModulo, u"DBLbl_PermissaoModulo"_s),
                                        u"Descrição"_s,
                                        rotulo(DBLbl_PermissaoDescricao, u"DBLbl_PermissaoDescricao"_s) },
                                    { u"Tipo"_s, rotulo(DBLbl_PermissaoTipo, u"DBLbl_PermissaoTipo"_s),
                                        u"Grupo"_s, rotulo(DBLbl_PermissaoGrupo, u"DBLbl_PermissaoGrupo"_s) },
                                    { u"SubGrupo"_s,
                                        rotulo(DBLbl_PermissaoSubGrupo, u"DBLbl_PermissaoSubGrupo"_s),
                                        u"Sistema"_s,
                                        rotulo(DBLbl_PermissaoSistema, u"DBLbl_PermissaoSistema"_s) },
                                }),
                            Linha {
                                Kit<TPNGroupBox>(u"GrpBox_Filtros"_s)
                                    .Titulo(u"Filtros"_s)
                                    .Conteudo(
                                        Coluna { Kit(Grd_Filtros, u"Grd_Filtros"_s).Com([](TPNGrid &pGrade) {
                                            pGrade.setEditTriggers(QAbstractItemView::NoEditTriggers);
                                            pGrade.setSelectionBehavior(QAbstractItemView::SelectRows);
                                        }) })
                                    .Fator(1),
                                Kit<TPNGroupBox>(u"GrpBox_Menu"_s)
                                    .Titulo(u"Menu"_s)
                                    .Conteudo(Coluna { TItem(TreView_Menu = new QTreeWidget) })
                                    .Fator(1),
                            }
                                .Fator(1),
                            Formulario { { u"Cliente Destino"_s,
                                Linha { Kit(BtnEd_ClienteDestino, u"BtnEd_ClienteDestino"_s),
                                    rotulo(Lbl_ClienteDestino, u"Lbl_ClienteDestino"_s) } } },
                            Linha { Estica(), Kit(Btn_Copiar, u"Btn_Copiar"_s).Texto(u"Executar"_s) },
                        }),
                    Pagina(TbSht_LayoutParametrizado, u"TbSht_LayoutParametrizado"_s,
                        u"Layout Parametrizado"_s,
                        Coluna {
                            Formulario {
                                { u"Modelo"_s, Kit(CmbBox_Modelo, u"CmbBox_Modelo"_s) },
                                { u"Empresa"_s, Kit(CmbBox_Empresa, u"CmbBox_Empresa"_s) },
                                { u"Layout"_s,
                                    Linha { Kit(BtnEd_Layout, u"BtnEd_Layout"_s),
                                        rotulo(Lbl_Layout, u"Lbl_Layout"_s) } },
                                { u"Cliente Destino"_s,
                                    Linha { Kit(BtnEd_ClienteDestinoLayout, u"BtnEd_ClienteDestinoLayout"_s),
                                        rotulo(Lbl_ClienteDestinoLayout, u"Lbl_ClienteDestinoLayout"_s) } },
                            },
                            Estica(1),
                            Linha {
                                Estica(), Kit(Btn_CopiarLayout, u"Btn_CopiarLayout"_s).Texto(u"Executar"_s) },
                        }),
                })
                .Fator(1),
        });
    TreView_Menu->setObjectName(u"TreView_Menu"_s);
    TreView_Menu->setHeaderHidden(true);
}

void TfOtr_CopiaRelatorioSistema::LigarCampos()
{
    const std::pair<const char *, TPNLabel *> campos[] = {
        { "FK_TAREFA", DBLbl_Tarefa },
        { "LKP_TAREFA", DBLbl_TarefaAssunto },
        { "DESENVOLVIMENTO", DBLbl_Situacao },
        { "STATUS", DBLbl_Status },
        { "PERMICAO_MODULO", DBLbl_PermissaoModulo },
        { "PERMICAO_DESCRICAO", DBLbl_PermissaoDescricao },
        { "PERMICAO_TIPO", DBLbl_PermissaoTipo },
        { "PERMICAO_GRUPO", DBLbl_PermissaoGrupo },
        { "PERMICAO_SUBGRUPO", DBLbl_PermissaoSubGrupo },
        { "PERMICAO_SISTEMA", DBLbl_PermissaoSistema },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(
            FCadRelatorioDinamico->DataSource(), { QString::fromLatin1(campo) }, controle, false);
    const QList<TPNGridColuna> colunas { { u"ID"_s, u"Código"_s, 70 },
        { u"DESCRICAO"_s, u"Descrição"_s, 300 } };
    TPN_Interface::SetField(
        FCadRelatorioDinamicoFiltro->DataSource(), { u"ID"_s, u"DESCRICAO"_s }, Grd_Filtros, false);
    TPNGridDataLink::De(Grd_Filtros)->DefinirColunas(colunas);
}

void TfOtr_CopiaRelatorioSistema::LigarAcoes()
{
    FCaixas->Registrar(BtnEd_RelatorioDinamico, Lbl_RelatorioDinamico,
        [] { return TPN_Consulta::RelatorioDinamico(QString()); },
        { u"SYS_RELATORIO"_s, u"ID"_s, u"DESCRICAO"_s, QString(), false });
    FCaixas->AoMostrar(BtnEd_RelatorioDinamico, [this] { CarregarRelatorio(); });
    TPN_Interface::setLink(
        Lbl_RelatorioDinamico, BtnEd_RelatorioDinamico, TRelDinamicoTipoLkp::RelDinTpLkp_Relatorio);
    FCaixas->Registrar(
        BtnEd_ClienteDestino, Lbl_ClienteDestino, [] { return TPN_ConsultaComum::Cliente(); },
        kDescricaoCliente);
    TPN_Interface::setLink(
        Lbl_ClienteDestino, BtnEd_ClienteDestino, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    FCaixas->Registrar(BtnEd_Layout, Lbl_Layout, [this] { return PesquisarLayout(); },
        { u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"DESCRICAO"_s, QString(), false });
    FCaixas->DefinirCondicao(BtnEd_Layout, [this] { return CondicaoLayout(); });
    FCaixas->Registrar(
        BtnEd_ClienteDestinoLayout, Lbl_ClienteDestinoLayout, [] { return TPN_ConsultaComum::Cliente(); },
        kDescricaoCliente);
    TPN_Interface::setLink(
        Lbl_ClienteDestinoLayout, BtnEd_ClienteDestinoLayout, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
    CmbBox_Modelo->OnExit = [this](QObject *) { ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo); };
    TPN_Botao::LigarClique(Btn_Copiar, this, [this] { Btn_CopiarClick(); });
    TPN_Botao::LigarClique(Btn_CopiarLayout, this, [this] { Btn_CopiarLayoutClick(); });
    OnKeyDown = [](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
}

void TfOtr_CopiaRelatorioSistema::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    if (pEvento->spontaneous())
        return;
    TPN_Interface::SetupInterface(this);
    CmbBox_Modelo->clear();
    CmbBox_Modelo->addItems(TextosModelosOrdenados(ModelosDocumentos()));
    CmbBox_Modelo->setCurrentIndex(0);
    ModeloPorTexto(CmbBox_Modelo->currentText(), FModelo);
    PreencherEmpresas();
}

void TfOtr_CopiaRelatorioSistema::PreencherEmpresas()
{
    QStringList empresas;
    TAbsDataBase &bd = *TBaseDadosPadrao::BD();
    TAbsQuery consulta;
    consulta.SetAbsDataBase(&bd);
    consulta.SetAbsTransaction(bd.Transaction());
    EmTransacao(*bd.Transaction(), [&] {
        consulta.SQL().SetText(u"select DESCRICAO from SYS_RELATORIO_PASTA where PARENT_ID = 0"_s);
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            if (const QString nome = consulta.FieldByName(u"DESCRICAO"_s).AsString(); !nome.isEmpty())
                empresas << nome;
    });
    empresas.sort();
    CmbBox_Empresa->clear();
    CmbBox_Empresa->addItems(empresas);
    CmbBox_Empresa->setCurrentIndex(0);
}

void TfOtr_CopiaRelatorioSistema::CarregarRelatorio()
{
    const int id = TCaixasConsulta::Chave(BtnEd_RelatorioDinamico);
    if (id != 0)
        FCadRelatorioDinamico->LoadFromDBChildrens({ Variant(id) });
    if (id == 0 || FCadRelatorioDinamico->DtSet()->IsEmpty()) {
        EsvaziarRelatorio();
        return;
    }
    MontarMenu(FCadRelatorioDinamico->Campo(u"NAVEGACAO_MENU"_s)->AsString());
}

void TfOtr_CopiaRelatorioSistema::EsvaziarRelatorio()
{
    FCadRelatorioDinamico->LoadFromDBChildrens({ Variant(0) });
    BtnEd_RelatorioDinamico->clear();
    Lbl_RelatorioDinamico->clear();
    TreView_Menu->clear();
}

// Each piece of the path ("A>B>C") is a child of the piece before it.
void TfOtr_CopiaRelatorioSistema::MontarMenu(const QString &pNavegacao)
{
    TreView_Menu->clear();
    QTreeWidgetItem *pai = nullptr;
    const QString caminho = pNavegacao.trimmed() + u'>';
    for (const QString &peca : caminho.split(u'>', Qt::SkipEmptyParts)) {
        auto *no = new QTreeWidgetItem(QStringList { peca });
        if (pai)
            pai->addChild(no);
        else
            TreView_Menu->addTopLevelItem(no);
        pai = no;
    }
    TreView_Menu->expandAll();
}

// Layouts of the box's kind (or of no kind) in the kind folder of the company of the box.
QString TfOtr_CopiaRelatorioSistema::CondicaoLayout() const
{
    return u"MODELO in (0, %1) and FK_SYS_RELATORIO_PASTA in (select P.ID from SYS_RELATORIO_PASTA P "
           "join SYS_RELATORIO_PASTA E on E.ID = P.PARENT_ID where E.DESCRICAO = %2)"_s.arg(int(FModelo))
               .arg(TPN_DataBase::QuotedStr(CmbBox_Empresa->currentText()));
}

int TfOtr_CopiaRelatorioSistema::PesquisarLayout()
{
    const int empresa = PastaPorNome(0, CmbBox_Empresa->currentText().trimmed());
    const int pasta = empresa == 0 ? 0 : PastaPorNome(empresa, TextoModelo(FModelo));
    if (pasta == 0)
        throw TExceptionValidacao(u"Pasta do gênero inválido!"_s);
    return TPN_Consulta::LayoutDinamico(
        u"SLayout.FK_SYS_RELATORIO_PASTA = %1 and SLayout.MODELO in (0, %2)"_s.arg(pasta).arg(int(FModelo)));
}

void TfOtr_CopiaRelatorioSistema::Btn_CopiarClick()
{
    if (BtnEd_RelatorioDinamico->text().trimmed().isEmpty() || FCadRelatorioDinamico->DtSet()->IsEmpty())
        throw TExceptionValidacao(u"É necessário selecionar o relatório a ser copiado!"_s);
    const int cliente = TCaixasConsulta::Chave(BtnEd_ClienteDestino);
    if (cliente == 0)
        throw TExceptionValidacao(u"É necessário selecionar o cliente!"_s);
    if (!TPN_Mensagem::Confirmacao(
            u"Voce tem certeza que quer copiar este relatório para o cliente selecionado?"_s))
        return;
    const auto limpar = qScopeGuard([this] {
        EsvaziarRelatorio();
        BtnEd_ClienteDestino->clear();
        Lbl_ClienteDestino->clear();
    });
    TOtr_CopiaRelatorioSistema copia;
    copia.FRelDinamicoID = FCadRelatorioDinamico->Campo(u"ID"_s)->AsInteger();
    copia.ExecutarRelDinamico(cliente);
    TPN_Mensagem::Aviso(u"Relatório copiado com sucesso!"_s);
}

void TfOtr_CopiaRelatorioSistema::Btn_CopiarLayoutClick()
{
    const int layout = TCaixasConsulta::Chave(BtnEd_Layout);
    if (layout == 0)
        throw TExceptionValidacao(u"É necessário selecionar o layout a ser copiado!"_s);
    const int cliente = TCaixasConsulta::Chave(BtnEd_ClienteDestinoLayout);
    if (cliente == 0)
        throw TExceptionValidacao(u"É necessário selecionar o cliente!"_s);
    if (!TPN_Mensagem::Confirmacao(
            u"Voce tem certeza que quer copiar este layout para o cliente selecionado?"_s))
        return;
    const auto limpar = qScopeGuard([this] { EsvaziarRelatorio(); });
    TOtr_CopiaRelatorioSistema copia;
    copia.FIdLayoutParametrizado = layout;
    if (copia.ExecutarLayoutDinamico(cliente))
        TPN_Mensagem::Aviso(u"Relatório copiado com sucesso!"_s);
}
