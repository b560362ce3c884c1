#include "customers/TFCad_EmpresasGrupo.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"
#include "customers/TCad_ClienteSistema.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TFCad_EmpresasGrupo> fCad_EmpresasGrupo;

namespace {

void Maiusculas(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
}

void Numerico(TPNEdit &pEdit)
{
    pEdit.OnKeyPress = [](QObject *Sender, QChar &Key) { TPN_Interface::KeyPressNumeric(Sender, Key); };
}

// The member grid's cells change only through their pick lists: no other column opens an
// editor, and a pick list offers its captions alone.
class TListaEscolha : public QStyledItemDelegate {
public:
    using TEscolha = std::function<void(int pLinha, const QString &pTexto)>;

    TListaEscolha(QStringList pItens, TEscolha pEscolha, QObject *pParent)
        : QStyledItemDelegate(pParent)
        , FItens(std::move(pItens))
        , FEscolha(std::move(pEscolha))
    {
    }

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        if (FItens.isEmpty())
            return nullptr;
        auto *combo = new QComboBox(pParent);
        combo->addItems(FItens);
        return combo;
    }

    void setEditorData(QWidget *pEditor, const QModelIndex &pIndice) const override
    {
        auto *combo = static_cast<QComboBox *>(pEditor);
        combo->setCurrentIndex(int(FItens.indexOf(pIndice.data(Qt::DisplayRole).toString())));
    }

    void setModelData(QWidget *pEditor, QAbstractItemModel *, const QModelIndex &pIndice) const override
    {
        FEscolha(pIndice.row(), static_cast<QComboBox *>(pEditor)->currentText());
    }

private:
    QStringList FItens;
    TEscolha FEscolha;
};

// Every character typed into the member grid is discarded.
class TDescartaTeclas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(pEvento)->text().isEmpty()
            && static_cast<QKeyEvent *>(pEvento)->text().at(0).isPrint())
            return true;
        return QObject::eventFilter(pObjeto, pEvento);
    }
};

// The grid's model holds every field of its record; the grid shows the bound ones.
int ColunaDoCampo(TPNGrid *pGrade, const QString &pCampo)
{
    const TPNGridDataLink *link = TPNGridDataLink::De(pGrade);
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna)
        if (const TField *campo = link->CampoDaColuna(coluna);
            campo && campo->FieldName().compare(pCampo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

int Numero(const TPNEdit *pEdit)
{
    return pEdit->text().trimmed().toInt();
}

} // namespace

TFCad_EmpresasGrupo::TFCad_EmpresasGrupo(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"FCad_EmpresasGrupo"_s);
    SetCaption(u"Grupo de empresas"_s);
    FCns_EmpresasGrupo = TBasePesquisa::Create<TCns_EmpresasGrupo>(this);
    FCad_EmpresasGrupo = TBaseSistema::Create<TCad_EmpresasGrupo>(this);
    FCad_EmpresaGrupoItem = TBaseSistema::Create<TCad_EmpresaGrupoItem>(FCad_EmpresasGrupo);
    FCad_EmpresaGrupoMatriz = TBaseSistema::Create<TCad_EmpresaGrupoMatriz>(FCad_EmpresasGrupo);
    FCns_DataCenter = TBasePesquisa::Create<TCns_EmpresaGrupoDataCenter>(this);
    FCns_Replicacao = TBasePesquisa::Create<TCns_EmpresaGrupoReplicacao>(this);
    CriarCadastro({
        .Registro = FCad_EmpresasGrupo,
        .Consulta = TConsultaCadastro::De(FCns_EmpresasGrupo),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"DESCRICAO"_s, u"Descrição"_s },
            { u"RAZAO_SOCIAL"_s, u"Empresa Matriz"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Descricao,
        .FocoEdicao = DBEd_Descricao,
        .PerguntaExcluir = u"Deseja realmente excluir o registro selecionado?"_s,
        .PerguntaCancelar = u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s,
        .AvisoExclusao = u"Não foi possivel excluir o Registro"_s,
        .BarraEmbaixo = true,
    });
    LigarCampos();
    LigarGrades();
    CmbBox_Status->setCurrentIndex(0);
    DBMemo_GrupoObservacao->setEnabled(false);
    fCad_EmpresasGrupo = this;
}

TFCad_EmpresasGrupo::~TFCad_EmpresasGrupo() = default;

// ---- building ---------------------------------------------------------------------------------

TItem TFCad_EmpresasGrupo::Filtros()
{
    // "Indefinido" is never offered.
    const QStringList status = TCad_EmpresasGrupo::TextosStatus().mid(1);
    return Grade {
        { u"Descrição"_s, u"Código"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Descricao, u"Ed_Descricao"_s).Com(Maiusculas).Fator(1),
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(Numerico),
            Kit(CmbBox_Status, u"CmbBox_Status"_s).Itens(status),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TFCad_EmpresasGrupo::Principal()
{
    const QStringList status = TCad_EmpresasGrupo::TextosStatus().mid(1);
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Descrição"_s, Kit(DBEd_Descricao, u"DBEd_Descricao"_s).Com(Maiusculas) },
            { u"Observações"_s, Kit(DBMemo_Observacao, u"DBMemo_Observacao"_s).Com([](TPNMemo &pMemo) {
                 pMemo.setMaximumHeight(70);
             }) },
            { u"Empresa Matriz"_s,
                Linha {
                    Kit(DBBtn_EmpresaMatriz, u"DBBtn_EmpresaMatriz"_s).Com(Numerico),
                    Kit(DBLbl_EmpresaMatriz, u"DBLbl_EmpresaMatriz"_s).Fator(1),
                } },
            { u"Usuário Grupo"_s,
                Linha {
                    Kit(DBLbl_UsuarioID, u"DBLbl_UsuarioID"_s),
                    Kit(DBLbl_Usuario, u"DBLbl_Usuario"_s).Fator(1),
                } },
            { u"Status"_s, Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(status) },
            { u"Tipo de Atendimento"_s,
                Kit(DBCmbBox_TipoAtendimento, u"DBCmbBox_TipoAtendimento"_s)
                    .Itens(TCad_EmpresasGrupo::TextosTipoAtendimento()) },
        },
        Kit(PgCtrl_Detalhes, u"PgCtrl_Detalhes"_s)
            .Paginas({
                Pagina(TbSht_Empresas, u"TbSht_Empresas"_s, u"Empresas"_s,
                    // An editing grid (Tag 1): its pick lists are its only editors.
                    Coluna { Kit(Grd_OutrasInf, u"Grd_OutrasInf"_s).Tag(1) }),
                Pagina(TbSht_Replicacao, u"TbSht_Replicacao"_s, u"Replicação"_s,
                    Linha {
                        Coluna { u"DataCenters"_s, Kit(Grd_DataCenter, u"Grd_DataCenter"_s) }.Fator(1),
                        Coluna { u"Replicações"_s, Kit(Grd_Replicacoes, u"Grd_Replicacoes"_s) }.Fator(2),
                    }),
                Pagina(TbSht_ObsSuporte, u"TbSht_ObsSuporte"_s, u"Observação - Suporte"_s,
                    Coluna { Kit(DBMemo_GrupoObservacao, u"DBMemo_GrupoObservacao"_s) }),
            })
            .Fator(1),
    };
}

void TFCad_EmpresasGrupo::LigarCampos()
{
    const std::pair<const char *, QObject *> grupo[] = {
        { "ID", DBLbl_Codigo },
        { "DESCRICAO", DBEd_Descricao },
        { "OBSERVACAO", DBMemo_Observacao },
        { "LKP_USUARIO_ID", DBLbl_UsuarioID },
        { "LKP_USUARIO", DBLbl_Usuario },
        { "STATUS", DBCmbBox_Status },
        { "TIPO_ATENDIMENTO", DBCmbBox_TipoAtendimento },
        { "GRUPO_OBSERVACAO", DBMemo_GrupoObservacao },
    };
    for (const auto &[campo, controle] : grupo)
        TPN_Interface::SetField(FCad_EmpresasGrupo->DataSource(), { QString::fromLatin1(campo) }, controle);
    TPN_Interface::SetField(
        FCad_EmpresaGrupoMatriz->DataSource(), { u"FK_CADASTRO_MATRIZ"_s }, DBBtn_EmpresaMatriz);
    TPN_Interface::SetField(
        FCad_EmpresaGrupoMatriz->DataSource(), { u"LKP_EMPRESA_MATRIZ"_s }, DBLbl_EmpresaMatriz);
    DBBtn_EmpresaMatriz->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ShowPesquisa(); }); };
    connect(DBBtn_EmpresaMatriz, &QLineEdit::editingFinished, this,
        [this] { ExecutarProtegido(this, [this] { DBBtn_EmpresaMatrizExit(); }); });
}

void TFCad_EmpresasGrupo::LigarGrades()
{
    TPN_Interface::SetField(FCad_EmpresaGrupoItem->DataSource(),
        { u"ID"_s, u"RAZAO_SOCIAL"_s, u"CHK_REPLICACAO"_s, u"TIPO_SISTEMA"_s, u"LKP_USUARIO_OUTROS_DADOS"_s },
        Grd_OutrasInf);
    TPNGridDataLink::De(Grd_OutrasInf)
        ->DefinirColunas({ { u"ID"_s, u"ID"_s, 60 }, { u"RAZAO_SOCIAL"_s, u"Empresa"_s, 300 },
            { u"CHK_REPLICACAO"_s, u"Replicação"_s, 90 }, { u"TIPO_SISTEMA"_s, u"Sistema"_s, 100 },
            { u"LKP_USUARIO_OUTROS_DADOS"_s, u"Usuário"_s, 150 } });
    const auto escolher = [this](const QString &pCampo) {
        return [this, pCampo](int pLinha, const QString &pTexto) {
            ExecutarProtegido(this, [&] {
                FCad_EmpresaGrupoItem->DtSet()->SetRecNo(pLinha + 1);
                FCad_EmpresaGrupoItem->Editar();
                FCad_EmpresaGrupoItem->Campo(pCampo)->SetText(pTexto);
                FCad_EmpresaGrupoItem->Gravar();
            });
        };
    };
    Grd_OutrasInf->setItemDelegate(new TListaEscolha({}, {}, Grd_OutrasInf));
    Grd_OutrasInf->setItemDelegateForColumn(ColunaDoCampo(Grd_OutrasInf, u"CHK_REPLICACAO"_s),
        new TListaEscolha({ u"Sim"_s, u"Não"_s }, escolher(u"CHK_REPLICACAO"_s), Grd_OutrasInf));
    Grd_OutrasInf->setItemDelegateForColumn(ColunaDoCampo(Grd_OutrasInf, u"TIPO_SISTEMA"_s),
        new TListaEscolha(TCad_ClienteSistema::TextosTipo(), escolher(u"TIPO_SISTEMA"_s), Grd_OutrasInf));
    Grd_OutrasInf->installEventFilter(new TDescartaTeclas(Grd_OutrasInf));

    TPN_Interface::SetField(FCns_DataCenter->DataSource(),
        { u"LKP_REPLICADOR_CENTRAL"_s, u"LKP_IP_CENTRAL"_s, u"LKP_ALIAS_CENTRAL"_s }, Grd_DataCenter);
    TPNGridDataLink::De(Grd_DataCenter)
        ->DefinirColunas({ { u"LKP_REPLICADOR_CENTRAL"_s, u"Data Center"_s, 180 },
            { u"LKP_IP_CENTRAL"_s, u"IP"_s, 110 }, { u"LKP_ALIAS_CENTRAL"_s, u"Alias"_s, 110 } });
    Grd_DataCenter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(Grd_DataCenter, &QAbstractItemView::clicked, this,
        [this] { ExecutarProtegido(this, [this] { Grd_DataCenterCellClick(); }); });

    TPN_Interface::SetField(FCns_Replicacao->DataSource(),
        { u"ID"_s, u"RAZAO_SOCIAL"_s, u"TIPO_SISTEMA"_s, u"LKP_NOME_USUARIO"_s, u"LKP_IP"_s, u"LKP_ALIAS"_s },
        Grd_Replicacoes);
    TPNGridDataLink::De(Grd_Replicacoes)
        ->DefinirColunas({ { u"ID"_s, u"ID"_s, 60 }, { u"RAZAO_SOCIAL"_s, u"Empresa"_s, 250 },
            { u"TIPO_SISTEMA"_s, u"Sistema"_s, 90 }, { u"LKP_NOME_USUARIO"_s, u"Usuário"_s, 120 },
            { u"LKP_IP"_s, u"IP"_s, 110 }, { u"LKP_ALIAS"_s, u"Alias"_s, 110 } });
    Grd_Replicacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// ---- the steps the frame leaves to the screen ---------------------------------------------------

void TFCad_EmpresasGrupo::CopiarFiltros()
{
    if (!Ed_Codigo->text().trimmed().isEmpty())
        FCns_EmpresasGrupo->FID = Numero(Ed_Codigo);
    if (!Ed_Descricao->text().trimmed().isEmpty())
        FCns_EmpresasGrupo->FDescricao = Ed_Descricao->text().trimmed();
    // A text that is no caption searches every status.
    FCns_EmpresasGrupo->FStatus
        = int(TCad_EmpresasGrupo::TextosStatus().indexOf(CmbBox_Status->currentText()));
}

void TFCad_EmpresasGrupo::FiltrarPorId(const Variant &pId)
{
    FCns_EmpresasGrupo->FID = pId.AsInteger();
}

void TFCad_EmpresasGrupo::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(1);
}

// The whole group: the record, its members and head office, its data centres and the
// satellites of the first one.
void TFCad_EmpresasGrupo::Carregar(const Variant &pId)
{
    FCad_EmpresasGrupo->LoadFromDB({ pId });
    FCad_EmpresaGrupoItem->LoadFromDB({ Variant(0), pId });
    FCad_EmpresaGrupoMatriz->LoadFromDB({ pId });
    FCns_DataCenter->Fechar(true);
    FCns_DataCenter->FID_GRUPO = pId.AsInteger();
    FCns_DataCenter->Abrir();
    TDataSet &centrais = *FCns_DataCenter->DtSet();
    AbrirSatelites(centrais.IsEmpty() ? 0 : centrais.FieldByName(u"ID"_s).AsInteger(), pId.AsInteger());
    PgCtrl_Detalhes->setCurrentWidget(TbSht_Empresas);
}

void TFCad_EmpresasGrupo::AbrirSatelites(int pCentral, int pGrupo)
{
    FCns_Replicacao->Fechar(true);
    FCns_Replicacao->FID_RepCentral = pCentral;
    FCns_Replicacao->FID_Grupo = pGrupo;
    FCns_Replicacao->Abrir();
}

void TFCad_EmpresasGrupo::IncluirMatrizSeVazia()
{
    if (FCad_EmpresaGrupoMatriz->DtSet()->IsEmpty())
        FCad_EmpresaGrupoMatriz->Incluir();
}

void TFCad_EmpresasGrupo::AposIncluir()
{
    FCns_DataCenter->Fechar(true);
    FCns_Replicacao->Fechar(true);
    IncluirMatrizSeVazia();
    PgCtrl_Detalhes->setCurrentWidget(TbSht_Empresas);
}

void TFCad_EmpresasGrupo::AposEditar()
{
    IncluirMatrizSeVazia();
}

void TFCad_EmpresasGrupo::AoMudarModo(bool pEditando)
{
    DBLbl_Codigo->setEnabled(true);
    DBMemo_GrupoObservacao->setEnabled(pEditando
        && TPN_ControleUsuario::Permissao(u"FuncSetObsClienteSuporte"_s, T_ModulosSistema::Modulos()));
    if (pEditando)
        PgCtrl_Detalhes->setCurrentWidget(TbSht_Empresas);
}

// ---- events -----------------------------------------------------------------------------------

void TFCad_EmpresasGrupo::getRegistro(int pID, const Variant &)
{
    setUpdatesEnabled(false);
    const auto retomar = qScopeGuard([this] { setUpdatesEnabled(true); });
    Consulta().Fechar();
    Ed_Descricao->clear();
    TPN_Interface::SetFocus(Ed_Descricao);
    QCoreApplication::processEvents();
    ReabrirConsultaCom(Variant(pID));
    Carregar(Variant(pID));
    PgCtrl_Cadastro->SetActivePageIndex(PgPrincipal);
}

// F4 clears the search from anywhere on the screen; F5 in the head-office edit opens its
// lookup.
void TFCad_EmpresasGrupo::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F4 && BtBtn_LimparPesquisa->isEnabled()) {
        BtBtn_LimparPesquisa->click();
        Key = 0;
    } else if (Key == TPNTeclado::VK_F5 && focusWidget() == DBBtn_EmpresaMatriz) {
        ShowPesquisa();
        Key = 0;
    }
    TfCadastroPadrao::FormKeyDown(Sender, Key, Shift);
}

int TFCad_EmpresasGrupo::GrupoAtual() const
{
    return FCad_EmpresasGrupo->DtSet()->IsEmpty() ? 0 : FCad_EmpresasGrupo->Campo(u"ID"_s)->AsInteger();
}

QString TFCad_EmpresasGrupo::CondicaoMatriz(int pGrupo)
{
    // The group's own head office stays valid for it.
    return u"(not exists(select 1 from CADASTRO_GRUPO_MATRIZ Mat where Mat.FK_CADASTRO_MATRIZ = cad.ID "
           "and Mat.FK_GRUPO <> %1)) and (cad.FK_CADASTRO_GRUPO = %1)"_s.arg(pGrupo);
}

void TFCad_EmpresasGrupo::ShowPesquisa()
{
    if (!DBBtn_EmpresaMatriz->isEnabled())
        return;
    const int escolhido = TPN_Consulta::Cliente(CondicaoMatriz(GrupoAtual()));
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(DBBtn_EmpresaMatriz, escolhido);
    MoverFocoAdiante(this);
}

void TFCad_EmpresasGrupo::DBBtn_EmpresaMatrizExit()
{
    const QString digitado = DBBtn_EmpresaMatriz->text().trimmed();
    if (FCad_EmpresaGrupoMatriz->DtSet()->IsEmpty() || !DBBtn_EmpresaMatriz->isEnabled()
        || digitado.isEmpty())
        return;
    const Variant achado
        = TBaseDadosPadrao::BD()->GetLookup(Variant(digitado.toInt()), u"cad.ID"_s, u"CADASTRO cad"_s,
            u"cad.ID"_s, CondicaoMatriz(GrupoAtual()) + u" and (cad.STATUS = 1)"_s, nullptr, false);
    if (achado.IsNullOrEmpty())
        TPN_Interface::SetValue(*FCad_EmpresaGrupoMatriz->Campo(u"FK_CADASTRO_MATRIZ"_s), Variant::Null());
}

void TFCad_EmpresasGrupo::Grd_DataCenterCellClick()
{
    if (!FSeguirDataCenter) {
        FSeguirDataCenter = true;
        connect(Grd_DataCenter->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ExecutarProtegido(this, [this] { Grd_DataCenterCellClick(); }); });
    }
    TDataSet &centrais = *FCns_DataCenter->DtSet();
    const int linha = Grd_DataCenter->currentIndex().row();
    if (centrais.IsEmpty() || linha < 0)
        return;
    centrais.SetRecNo(linha + 1);
    AbrirSatelites(centrais.FieldByName(u"ID"_s).AsInteger(), IdDaConsulta().AsInteger());
}
