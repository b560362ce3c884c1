#include "reports/TfRel_.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "platform/widgets/TPNControles.h"
#include "ui/vcl/toolkit/TPN_Interface.h"
#include "ui/vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QDate>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;
const QString kDataVazia = u"/  /"_s;

} // namespace

TfRel_::TfRel_(QWidget *pParent)
    : TPNForm(pParent)
{
    SetFormStyle(TFormStyle::fsMDIChild);
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    // Report screens are freed when closed, so the next opening starts from the defaults.
    OnClose = [](QObject *, TCloseAction &Action) { Action = TCloseAction::caFree; };
}

TfRel_::~TfRel_() = default;

int TfRel_::Chave(const TPNButtonEdit *pEdit)
{
    bool numero = false;
    const int chave = pEdit->text().trimmed().toInt(&numero);
    return numero && chave > 0 ? chave : 0;
}

bool TfRel_::DataVazia(const TPNMaskEdit *pEdit)
{
    const QString texto = pEdit->TextoMascarado().trimmed();
    return texto.isEmpty() || texto == kDataVazia;
}

TDate TfRel_::Data(const TPNMaskEdit *pEdit)
{
    if (DataVazia(pEdit))
        return 0;
    const QDate data = QDate::fromString(pEdit->TextoMascarado().trimmed(), u"dd/MM/yyyy"_s);
    return data.isValid() ? Rtl::FromQDate(data) : 0;
}

bool TfRel_::LerPeriodo(TPNMaskEdit *pIni, TPNMaskEdit *pFim, TDate &pDataIni, TDate &pDataFim)
{
    if (DataVazia(pIni) || DataVazia(pFim))
        return false;
    for (TPNMaskEdit *data : { pIni, pFim })
        if (Data(data) == 0) {
            data->setFocus();
            throw TExceptionValidacao(u"Data invalida!"_s);
        }
    pDataIni = Data(pIni);
    pDataFim = Data(pFim);
    return true;
}

void TfRel_::RegistrarConsulta(
    TPNButtonEdit *pEdit, TPNLabel *pRotulo, std::function<int()> pPesquisar, TDescricao pDescricao)
{
    FConsultas.append({ pEdit, pRotulo, std::move(pPesquisar), std::move(pDescricao) });
    // Only digits, typed or pasted: the validator stands in for the numeric key filter and, unlike
    // a key filter, also holds for the clipboard keys and the edit's context menu.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pEdit));
    pEdit->OnButtonClick = [this](QObject *Sender) {
        ExecutarProtegido(this, [this, Sender] { ShowPesquisa(static_cast<TPNButtonEdit *>(Sender)); });
    };
    pEdit->OnExit = [this](QObject *Sender) { ExitShowPesquisa(static_cast<TPNButtonEdit *>(Sender)); };
    pEdit->installEventFilter(this);
    pRotulo->clear();
}

void TfRel_::RegistrarCliente(TPNButtonEdit *pEdit, TPNLabel *pRotulo)
{
    RegistrarConsulta(pEdit, pRotulo, [] { return TPN_Consulta::Cliente(QString()); },
        { u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"CHK_CLIENTE = 'S'"_s });
    TPN_Interface::setLink(pRotulo, pEdit, TRelDinamicoTipoLkp::RelDinTpLkp_Cliente);
}

void TfRel_::RegistrarGrupoEmpresa(TPNButtonEdit *pEdit, TPNLabel *pRotulo)
{
    RegistrarConsulta(pEdit, pRotulo, [] { return TPN_Consulta::EmpresaGrupo(QString(), false); },
        { u"CADASTRO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, QString() });
    TPN_Interface::setLink(pRotulo, pEdit, TRelDinamicoTipoLkp::RelDinTpLkp_EmpresaGrupo);
}

void TfRel_::RegistrarUsuarioDigitacao(
    TPNButtonEdit *pEdit, TPNLabel *pRotulo, const TPNButtonEdit *pDepartamento)
{
    static const QString ativo = u"(USU.STATUS = 0) and (CAD.STATUS = 1)"_s;
    RegistrarConsulta(pEdit, pRotulo,
        [pDepartamento] {
            const int departamento = Chave(pDepartamento);
            return TPN_ConsultaEspecifica::FuncionarioCargo(
                departamento == 0 ? ativo : u"(CADF.FK_DEPARTAMENTO = %1) and "_s.arg(departamento) + ativo);
        },
        { u"SYS_USUARIO USU inner join CADASTRO CAD on (USU.FK_FUNCIONARIO = CAD.ID)"_s, u"USU.ID"_s,
            u"USU.NOME"_s, ativo });
    TPN_Interface::setLink(pRotulo, pEdit, TRelDinamicoTipoLkp::RelDinTpLkp_Usuario);
}

void TfRel_::RegistrarData(TPNMaskEdit *pEdit)
{
    FDatas.append(pEdit);
    pEdit->AplicarMascara(kMascaraData);
    pEdit->OnExit = [](QObject *Sender) { TPN_Interface::ExitDateValid(Sender); };
}

void TfRel_::RegistrarGerar(TPNButton *pBotao, std::function<void()> pGerar)
{
    pBotao->OnClick = [this, pGerar = std::move(pGerar)](QObject *) { ExecutarProtegido(this, pGerar); };
}

const TfRel_::TCaixaConsulta *TfRel_::Caixa(const QObject *pEdit) const
{
    for (const TCaixaConsulta &caixa : FConsultas)
        if (caixa.Edit == pEdit)
            return &caixa;
    return nullptr;
}

void TfRel_::ShowPesquisa(TPNButtonEdit *pEdit)
{
    const TCaixaConsulta *caixa = Caixa(pEdit);
    if (!caixa || !pEdit->isEnabled())
        return;
    const int escolhido = caixa->Pesquisar();
    if (escolhido == 0)
        return;
    TPN_Interface::SetValue(pEdit, Variant(escolhido));
    if (pEdit->hasFocus())
        MoverFocoAdiante(this);
    else
        ExitShowPesquisa(pEdit);
}

void TfRel_::ExitShowPesquisa(TPNButtonEdit *pEdit)
{
    const TCaixaConsulta *caixa = Caixa(pEdit);
    if (!caixa)
        return;
    const int chave = Chave(pEdit);
    const TDescricao &d = caixa->Descricao;
    const Variant descricao = chave == 0 ? Variant()
                                         : TBaseDadosPadrao::BD()->GetLookup(Variant(chave), d.Chave,
                                             d.Tabela, d.Campo, d.Condicao, nullptr, true);
    if (descricao.IsNullOrEmpty()) {
        pEdit->clear();
        caixa->Rotulo->clear();
    } else
        caixa->Rotulo->setText(descricao.AsString());
}

void TfRel_::LimpaFiltro()
{
    for (const TCaixaConsulta &caixa : FConsultas) {
        caixa.Edit->clear();
        caixa.Rotulo->clear();
    }
    for (TPNMaskEdit *data : FDatas)
        data->clear();
}

void TfRel_::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}

bool TfRel_::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5
        && Caixa(pObjeto)) {
        ExecutarProtegido(this, [this, pObjeto] { ShowPesquisa(static_cast<TPNButtonEdit *>(pObjeto)); });
        return true;
    }
    return TPNForm::eventFilter(pObjeto, pEvento);
}
