#pragma once
// The session of the process: the current company, the logged-in user, the database chosen
// at login and the switches of "Norvia.ini". One instance, created at start-up; written by
// the main thread during start-up, login and configuration loading, before any worker
// starts, and read from every thread afterwards.

#include "core/Rtl_Variant.h"
#include "core/TTipoComumEnums.h"

#include <QObject>
#include <QString>

#include <memory>

CALDRIX_STORED_ENUM(TVendedorTipo, quint8, VendTp_Interno, VendTp_Externo)

class TSistemaVO {
public:
    int ClienteId = 0;
};

class TEmpresaVO {
public:
    int Id = 0;
};

class TUsuarioVO {
public:
    int ID = 0;
    int OldID = 0;
    QString Nome;
    QString Senha;
    QString Codigo;
    Variant Empresa;
    TUsuarioTipo Tipo = TUsuarioTipo::UsTp_Usuario;
    int TipoInt = 0;
    Variant Funcionario;
    int FuncionarioInt = 0;
    bool Vendedor = false;
    TVendedorTipo TipoVendedor = TVendedorTipo::VendTp_Interno;
    int TipoVendedorInt = 0;
    Variant CoresID;
};

class TDadosGerais : public QObject {
    Q_OBJECT

public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" while the session exists.
    explicit TDadosGerais(QObject *AOwner = nullptr);
    ~TDadosGerais() override;

    // Creates the session; reads PastaBase, so the constants come first.
    static void INICIALIZAR();
    // Raises TExceptionErroInterno when INICIALIZAR has not run.
    static TDadosGerais &getInstance();

    TSistemaVO &Sistema() { return *FSistema; }
    TEmpresaVO &Empresa() { return *FEmpresa; }
    TUsuarioVO &UsuarioAtual() { return *FUsuarioAtual; }

    int EmpresaID() const { return FEmpresa->Id; }
    void SetEmpresaID(int pValue) { FEmpresa->Id = pValue; }

    qint16 GeralCasasDecimais() const { return FGeralCasasDecimais; }
    void SetGeralCasasDecimais(qint16 pValue) { FGeralCasasDecimais = pValue; }
    qint16 CasasDecimaisControleInterno() const { return FCasasDecimaisControleInterno; }
    void SetCasasDecimaisControleInterno(qint16 pValue) { FCasasDecimaisControleInterno = pValue; }
    bool SistemaTouch() const { return FSistemaTouch; }
    void SetSistemaTouch(bool pValue) { FSistemaTouch = pValue; }
    bool SistemaTouchNew() const { return FSistemaTouchNew; }
    // Only the house's point-of-sale program keeps true; this program stores false.
    void SetSistemaTouchNew(bool pValue);
    bool TecladoTouch() const { return FTecladoTouch; }
    void SetTecladoTouch(bool pValue) { FTecladoTouch = pValue; }
    bool SistemaTouchFontePadrao() const { return FSistemaTouchFontePadrao; }
    void SetSistemaTouchFontePadrao(bool pValue) { FSistemaTouchFontePadrao = pValue; }
    int IndexBase() const { return FIndexBase; }
    void SetIndexBase(int pValue) { FIndexBase = pValue; }
    QString PathTerminalIni() const { return FPathTerminalIni; }
    void SetPathTerminalIni(const QString &pValue) { FPathTerminalIni = pValue; }
    QString PathDadosPAFIni() const { return FPathDadosPAFIni; }
    void SetPathDadosPAFIni(const QString &pValue) { FPathDadosPAFIni = pValue; }
    bool SistemaMFE() const { return FSistemaMFE; }
    void SetSistemaMFE(bool pValue) { FSistemaMFE = pValue; }
    QString CertificadoPATH() const { return FCertificadoPATH; }
    void SetCertificadoPATH(const QString &pValue) { FCertificadoPATH = pValue; }
    QString CertificadoPASS() const { return FCertificadoPASS; }
    void SetCertificadoPASS(const QString &pValue) { FCertificadoPASS = pValue; }
    int LoginTipoIni() const { return FLoginTipoIni; }
    void SetLoginTipoIni(int pValue) { FLoginTipoIni = pValue; }
    bool HomologacaoPix() const { return FHomologacaoPix; }
    void SetHomologacaoPix(bool pValue) { FHomologacaoPix = pValue; }
    bool HomologacaoBoleto() const { return FHomologacaoBoleto; }
    void SetHomologacaoBoleto(bool pValue) { FHomologacaoBoleto = pValue; }
    bool HomologacaoAPIUtil() const { return FHomologacaoAPIUtil; }
    void SetHomologacaoAPIUtil(bool pValue) { FHomologacaoAPIUtil = pValue; }
    bool GeraLogBoleto() const { return FGeraLogBoleto; }
    void SetGeraLogBoleto(bool pValue) { FGeraLogBoleto = pValue; }
    qint16 CasasDecimaisIPI() const { return FCasasDecimaisIPI; }
    void SetCasasDecimaisIPI(qint16 pValue) { FCasasDecimaisIPI = pValue; }
    QString DataBaseIniAlias() const { return FDataBaseIniAlias; }
    void SetDataBaseIniAlias(const QString &pValue) { FDataBaseIniAlias = pValue; }
    bool HomologacaoOnly() const { return FHomologacaoOnly; }
    void SetHomologacaoOnly(bool pValue) { FHomologacaoOnly = pValue; }
    int HomologacaoTEFNorvia() const { return FHomologacaoTEFNorvia; }
    void SetHomologacaoTEFNorvia(int pValue) { FHomologacaoTEFNorvia = pValue; }
    int ConfiguracaoOriginalIniEmpresa() const { return FConfiguracaoOriginalIniEmpresa; }
    void SetConfiguracaoOriginalIniEmpresa(int pValue) { FConfiguracaoOriginalIniEmpresa = pValue; }

private:
    std::unique_ptr<TSistemaVO> FSistema;
    std::unique_ptr<TEmpresaVO> FEmpresa;
    std::unique_ptr<TUsuarioVO> FUsuarioAtual;
    qint16 FGeralCasasDecimais = 2;
    qint16 FCasasDecimaisControleInterno = 0;
    bool FSistemaTouch = false;
    bool FSistemaTouchNew = false;
    bool FTecladoTouch = false;
    bool FSistemaTouchFontePadrao = false;
    int FIndexBase = 0;
    QString FPathTerminalIni;
    QString FPathDadosPAFIni;
    bool FSistemaMFE = false;
    QString FCertificadoPATH;
    QString FCertificadoPASS;
    int FLoginTipoIni = 0;
    bool FHomologacaoPix = false;
    bool FHomologacaoBoleto = false;
    bool FHomologacaoAPIUtil = false;
    bool FGeraLogBoleto = false;
    qint16 FCasasDecimaisIPI = 0;
    QString FDataBaseIniAlias;
    bool FHomologacaoOnly = false;
    int FHomologacaoTEFNorvia = 0;
    int FConfiguracaoOriginalIniEmpresa = 0;
};
