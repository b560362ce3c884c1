#include "support/desk/TFCad_NovoSuporteCliente.h"

#include "core/TExceptions.h"
#include "core/TPN_Validacao.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QString kSistemas = u"Cad.CHK_SISTEMAS = 'S'"_s;

bool CaractereDoNumero(QChar pTecla)
{
    return pTecla == QChar(8) || pTecla.isDigit() || pTecla.isLetter() || u"-./"_s.contains(pTecla);
}

QString DigitosELetras(const QString &pTexto)
{
    QString resultado;
    for (const QChar c : pTexto)
        if (c.isLetterOrNumber())
            resultado += c;
    return resultado;
}

// The customers of the house's systems with that number, as typed with its mask.
QList<int> ClientesDoNumero(const QString &pNumero)
{
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> clientes(leitura->GetNewAbsQuery());
    clientes->SQL().SetText(u"select ID from CADASTRO where CNPJ_CPF = :CNPJ_CPF and CHK_SISTEMAS = 'S'"_s);
    clientes->ParamByName(u"CNPJ_CPF"_s).SetAsString(pNumero);
    return EmTransacao(*leitura, [&] {
        QList<int> ids;
        for (clientes->Open(); !clientes->Eof(); clientes->Next())
            ids << clientes->FieldByName(u"ID"_s).AsInteger();
        clientes->Close();
        return ids;
    });
}

Variant DoCliente(int pCliente, const QString &pCampo)
{
    return TBaseDadosPadrao::BD()->GetLookup(
        Variant(pCliente), u"ID"_s, u"CADASTRO"_s, pCampo, QString(), nullptr, false);
}

// The operation of the customer's latest negativation row; -1 without one.
int UltimaNegativacao(int pCliente)
{
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> negativacao(leitura->GetNewAbsQuery());
    negativacao->SQL().SetText(u"select first 1 OPERACAO from CADASTRO_NEGATIVACAO where FK_CADASTRO = "
                               ":FK_CADASTRO order by DATA_HORA desc, ID desc"_s);
    negativacao->ParamByName(u"FK_CADASTRO"_s).SetAsInteger(pCliente);
    return EmTransacao(*leitura, [&] {
        negativacao->Open();
        const TField &operacao = negativacao->FieldByName(u"OPERACAO"_s);
        const int resultado = negativacao->IsEmpty() || operacao.IsNull() ? -1 : operacao.AsInteger();
        negativacao->Close();
        return resultado;
    });
}

} // namespace

TFCad_NovoSuporteCliente::TFCad_NovoSuporteCliente(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"FCad_NovoSuporteCliente"_s);
    SetCaption(u"Selecionar o Cliente para iniciar [ESC - Para sair]"_s);
    SetBorderIcons(0);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    Montar(this,
        Coluna {
            Linha { u"CPF / CNPJ"_s, Kit(BtnEd_CNPJ, u"BtnEd_CNPJ"_s).Com(MaiusculasAoDigitar).Fator(1) },
            Kit(Lbl_Fantasia, u"Lbl_Fantasia"_s),
            Linha { Estica(), Kit(Btn_Confirmar, u"Btn_Confirmar"_s).Texto(u"Confirmar"_s) },
        });
    resize(480, 140);
    BtnEd_CNPJ->OnKeyPress = [](QObject *, QChar &Key) {
        if (!CaractereDoNumero(Key))
            Key = QChar();
    };
    BtnEd_CNPJ->OnExit = [this](QObject *) { SairDoNumero(); };
    BtnEd_CNPJ->OnButtonClick
        = [this](QObject *) { ExecutarProtegido(this, [this] { ConsultarCliente(); }); };
    TPN_Botao::LigarClique(Btn_Confirmar, this, [this] { Btn_ConfirmarClick(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    TPN_Interface::SetupInterface(this);
}

TFCad_NovoSuporteCliente::~TFCad_NovoSuporteCliente() = default;

int TFCad_NovoSuporteCliente::Escolher(QWidget *pOwner)
{
    const auto dialogo = std::make_unique<TFCad_NovoSuporteCliente>(pOwner);
    return dialogo->ShowModal() == mrOk ? dialogo->EmpresaID() : 0;
}

void TFCad_NovoSuporteCliente::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    TPN_Interface::SetFocus(BtnEd_CNPJ);
}

void TFCad_NovoSuporteCliente::SairDoNumero()
{
    FEmpresaID = 0;
    const QString numero = TPN_Validacao::CNPJ_CPFSetMask(BtnEd_CNPJ->text());
    const QList<int> clientes = numero.isEmpty() ? QList<int>() : ClientesDoNumero(numero);
    if (clientes.size() > 1)
        // The masked number holds only digits, letters and the mask's punctuation.
        FEmpresaID = TPN_Consulta::Cliente(
            u"Cad.CNPJ_CPF = '"_s + QString(numero).replace(u'\'', u"''"_s) + u"' and "_s + kSistemas);
    else if (clientes.size() == 1)
        FEmpresaID = clientes.first();
    MostrarCliente();
}

void TFCad_NovoSuporteCliente::MostrarCliente()
{
    if (FEmpresaID == 0) {
        Lbl_Fantasia->clear();
        BtnEd_CNPJ->clear();
        return;
    }
    const Variant fantasia = DoCliente(FEmpresaID, u"FANTASIA"_s);
    Lbl_Fantasia->setText(fantasia.IsNullOrEmpty() ? QString() : fantasia.AsString());
}

void TFCad_NovoSuporteCliente::ConsultarCliente()
{
    const int cliente = TPN_Consulta::Cliente(kSistemas);
    if (cliente == 0)
        return;
    const Variant numero = DoCliente(cliente, u"CNPJ_CPF"_s);
    BtnEd_CNPJ->setText(numero.IsNullOrEmpty() ? QString() : DigitosELetras(numero.AsString()));
    MoverFocoAdiante(this);
}

void TFCad_NovoSuporteCliente::Btn_ConfirmarClick()
{
    if (FEmpresaID == 0)
        throw TExceptionValidacao(u"Informe a Empresa para continuar "_s);
    const Variant status = DoCliente(FEmpresaID, u"STATUS_SISTEMAS"_s);
    if (!status.IsNullOrEmpty() && status.AsInteger() == 2)
        throw TExceptionValidacao(
            u"Cliente Inativo! favor entrar em contato com o Departamento Financeiro."_s);
    if (UltimaNegativacao(FEmpresaID) == 0)
        throw TExceptionValidacao(
            u"Cliente negativado! favor entrar em contato com o Departamento Financeiro."_s);
    SetModalResult(mrOk);
}

void TFCad_NovoSuporteCliente::FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == TPNTeclado::VK_F5 && BtnEd_CNPJ->hasFocus()) {
        Key = 0;
        ExecutarProtegido(this, [this] { ConsultarCliente(); });
        return;
    }
    if (Key == TPNTeclado::VK_RETURN) {
        Key = 0;
        if (BtnEd_CNPJ->hasFocus())
            MoverFocoAdiante(this);
        Btn_Confirmar->click();
        return;
    }
    TPN_Interface::KeyDown(Sender, Key, Shift, false);
}
