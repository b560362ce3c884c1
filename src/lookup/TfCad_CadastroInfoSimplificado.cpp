#include "lookup/TfCad_CadastroInfoSimplificado.h"

#include "data/TAbsDtSet.h"
#include "lookup/TCad_CadastroInfoSimplificado.h"
#include "lookup/TTipoCadastroSimplificadoInitialization.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

QPointer<TfCad_CadastroInfoSimplificado> TfCad_CadastroInfoSimplificado::FInstancia;

namespace {

// The label tag the toolkit's label styling leaves alone.
constexpr int kTagSemEstilo = -666;

TCadastroSimplificadoEntrada EntradaDoLink(TCadSimpTipoLkp pTipo)
{
    using TTipo = TCadastroSimplificadoEntrada::TTipo;
    const TSimplificadoTipoLkp &entrada = SimplificadoTipo(pTipo);
    TCadastroSimplificadoEntrada link { entrada.Modulo };
    if (entrada.TipoConsulta == TTipoCadastroSimplificadoInitialization::kTipo)
        link.Tipo = TTipo::Tipo;
    else if (entrada.TipoConsulta == TTipoCadastroSimplificadoInitialization::kMestreDetalhe)
        link.Tipo = TTipo::MestreDetalhe;
    if (entrada.GetFieldValor)
        link.ValorTipo = [valor = entrada.GetFieldValor] { return valor().AsInteger(); };
    return link;
}

} // namespace

void TfCad_CadastroInfoSimplificado::INICIALIZAR()
{
    delete FInstancia.data();
    FInstancia = nullptr;
    T_DynamicLabelDbAdd::InstalarCadastroSimplificado(
        { &EntradaDoLink, &TfCad_CadastroInfoSimplificado::Executar });
}

TfCad_CadastroInfoSimplificado *TfCad_CadastroInfoSimplificado::getInstance()
{
    if (!FInstancia) {
        FInstancia = new TfCad_CadastroInfoSimplificado();
        // A window lives until the application ends, then goes with it.
        connect(qApp, &QCoreApplication::aboutToQuit, FInstancia.data(), &QObject::deleteLater);
    }
    return FInstancia;
}

bool TfCad_CadastroInfoSimplificado::Executar(
    TCadSimpTipoLkp pTipo, int pValorTipo, TCadastroSimplificadoResultado &pResultado)
{
    TfCad_CadastroInfoSimplificado *form = getInstance();
    form->SetTipoLookup(pTipo);
    form->SetValorTipo(pValorTipo);
    if (form->ShowModal([form] { form->FormShow(); }) != mrOk)
        return false;
    pResultado.Chave = Variant(form->IDGerado());
    pResultado.Codigo = form->CCusto();
    return true;
}

QString TfCad_CadastroInfoSimplificado::Titulo(TCadSimpTipoLkp pTipo)
{
    using enum TCadSimpTipoLkp;
    switch (pTipo) {
    case TpLkp_RamoAtividade:
        return u"Cadastro de Ramo Atividade [ESC] para fechar"_s;
    case TpLkp_Regiao:
        return u"Cadastro de Região [ESC] para fechar"_s;
    case TpLkp_EmpresaGrupo:
        return u"Cadastro de Grupo de Empresa [ESC] para fechar"_s;
    case TpLkp_Funcao:
        return u"Cadastro de Função [ESC] para fechar"_s;
    case TpLkp_Escola:
        return u"Cadastro de Escola [ESC] para fechar"_s;
    case TpLkp_SerieEscolar:
        return u"Cadastro de Serie Escolar [ESC] para fechar"_s;
    case TpLkp_ProdutoSubgrupo:
        return u"Cadastro de Grupo/Subgrupo [ESC] para fechar"_s;
    case TpLkp_CentroCusto:
        return u"Cadastro de Centro de Custo [ESC] para fechar"_s;
    case TpLkp_Operacao:
    case TpLkp_OperacaoCredito:
    case TpLkp_OperacaoDebito:
        return u"Cadastro de Operação Financeira [ESC] para fechar"_s;
    case TpLkp_TipoPagamento:
        return u"Cadastro de Tipo de Pagamento [ESC] para fechar"_s;
    case TpLkp_PedidoSituacao:
        return u"Cadastro de Situação de Pedido [ESC] para fechar"_s;
    case TpLkp_GrupoFiscal:
        return u"Cadastro de Grupo Fiscal [ESC] para fechar"_s;
    }
    return u"Informação Simplificada"_s;
}

TfCad_CadastroInfoSimplificado::TfCad_CadastroInfoSimplificado(QWidget *AOwner)
    : TPNForm(AOwner)
{
    setObjectName(u"fCad_CadastroInfoSimplificado"_s);
    SetCaption(u"Cadastro Simplificado [ESC] para fechar"_s);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(0);
    SetKeyPreview(true);
    setFixedSize(521, 84);
    CriarComponentes();
    FCadastro = TBaseSistema::Create<TCad_CadastroInfoSimplificado>(this);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnClose = [this](QObject *, TCloseAction &) { FormClose(); };
    TPN_Interface::SetupInterface(this);
}

void TfCad_CadastroInfoSimplificado::CriarComponentes()
{
    Btn_Gravar = Criar<TPNButton>(u"Btn_Gravar"_s);
    Btn_Gravar->setText(u"Gravar [F10]"_s);
    Btn_Gravar->setGeometry(396, 28, 117, 40);
    RzLabel2 = Criar<TPNLabel>(u"RzLabel2"_s);
    RzLabel2->setText(u"Descrição"_s);
    RzLabel2->SetTag(kTagSemEstilo);
    RzLabel2->setGeometry(8, 12, 380, 16);
    DBEd_Descricao = Criar<TPNEdit>(u"DBEd_Descricao"_s);
    DBEd_Descricao->setGeometry(8, 32, 380, 28);
    // Before any binding, so the field receives the text already upper-cased.
    MaiusculasAoDigitar(*DBEd_Descricao);
    setTabOrder(Btn_Gravar, DBEd_Descricao);
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
}

void TfCad_CadastroInfoSimplificado::FormShow()
{
    TPNFieldDataLink::Ligar(DBEd_Descricao, nullptr, QString());
    FCadastro->SetTipoLookup(FTipoLookup);
    FCadastro->SetValorTipo(FValorTipo);
    TPN_Interface::SetField(
        FCadastro->DataSource(), { SimplificadoTipo(FTipoLookup).NomeCampo }, DBEd_Descricao);
    SetCaption(Titulo(FTipoLookup));
    FCadastro->Incluir();
    FCadastro->CamposExtras();
    AplicarValorTipo();
    TPN_Interface::SetFocus(DBEd_Descricao);
}

void TfCad_CadastroInfoSimplificado::AplicarValorTipo()
{
    if (FCadastro->OnGetTipoCampo() && FCadastro->OnGetTipoValor())
        FCadastro->Campo(FCadastro->OnGetTipoCampo()())->SetAsInteger(FCadastro->ValorTipo());
}

void TfCad_CadastroInfoSimplificado::Btn_GravarClick()
{
    // Text still waiting in the edit belongs to the row being checked.
    if (TPNFieldDataLink *link = TPNFieldDataLink::De(DBEd_Descricao))
        link->UpdateRecord();
    if (const int existente = FCadastro->Validar()) {
        FCadastro->Cancelar();
        FIDGerado = existente;
        FCCusto = FCadastro->CCustoDoRegistro(existente);
    } else {
        FCadastro->GravarEEnviar();
        FIDGerado = FCadastro->IDGerado();
        FCCusto = FCadastro->CCusto();
    }
    SetModalResult(mrOk);
}

// Closing without a choice leaves nothing pending for the next showing.
void TfCad_CadastroInfoSimplificado::FormClose()
{
    const TDataSetState estado = FCadastro->DtSet()->State();
    if (estado == dsInsert || estado == dsEdit)
        FCadastro->Cancelar();
}

void TfCad_CadastroInfoSimplificado::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
        return;
    }
    if (Key == VK_F10) {
        Key = 0;
        Btn_Gravar->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, nullptr, nullptr, nullptr, Btn_Gravar, nullptr);
}
