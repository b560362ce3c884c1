#include "reports/TfRel_.h"

#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const QString kMascaraData = u"!99/99/9999;1; "_s;
const QString kDataVazia = u"/  /"_s;

} // namespace

TfRel_::TfRel_(QWidget *pParent)
    : TPNForm(pParent)
    , FConsultas(new TCaixasConsulta(this))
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
    return TCaixasConsulta::Chave(pEdit);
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
    FConsultas->Registrar(pEdit, pRotulo, std::move(pPesquisar), std::move(pDescricao));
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

void TfRel_::ShowPesquisa(TPNButtonEdit *pEdit)
{
    FConsultas->Pesquisar(pEdit);
}

void TfRel_::ExitShowPesquisa(TPNButtonEdit *pEdit)
{
    FConsultas->MostrarDescricao(pEdit);
}

void TfRel_::LimpaFiltro()
{
    FConsultas->Limpar();
    for (TPNMaskEdit *data : FDatas)
        data->clear();
}

void TfRel_::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    TPN_Interface::KeyDown(Sender, Key, Shift, true);
}
